// The sheets for cutting of 9999 cards (about 1,700 pages of cards and 1,000 of answers) saved
// as two PDF files, against the RTF pair of the same run saved the same way, measured side by
// side in one run. The counters give the median time of each side, their ratio, and the peak
// memory of the real command line writing each pair (the PDF pair streams into its files: its
// peak is what Qt takes to start, and the run's cards).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/documents/card_documents.h"
#include "core/documents/rtf_writer.h"
#include "core/run/card_run.h"
#include "core/run/run_model.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"
#include "save/atomic_save.h"
#include "sheet/paint/sheet_layout.h"
#include "sheet/paint/sheet_pdf.h"

namespace dc {
namespace {

namespace fs = std::filesystem;

constexpr int kLastCard = 9999;
constexpr uint64_t kSeed = 7;

CardRunRequest Request(int action, int level) {
  CardRunRequest request = RequestOf({action, level, 1, kLastCard}, kSeed, MakeExample);
  return request;
}

// A folder of its own for the files a pair is saved into, emptied after each pair.
fs::path BenchFolder() {
  return fs::temp_directory_path() / ("dc_sheet_bench_files_" + std::to_string(::getpid()));
}

size_t FolderBytes(const fs::path& folder) {
  size_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += fs::file_size(entry.path());
  fs::remove_all(folder);
  return bytes;
}

// The RTF pair, as the command line makes it: written while the run goes, then saved.
size_t RtfPair(int action, int level) {
  RunContext ctx;
  RtfDocument cards;
  RtfDocument answers;
  RunCards(Request(action, level), ctx, cards, answers);
  save::AtomicSave save(BenchFolder().string());
  if (save.Stage("cards.rtf", cards.Finish().Pieces()) ||
      save.Stage("answers.rtf", answers.Finish().Pieces()) || save.Publish()) {
    return 0;
  }
  return FolderBytes(BenchFolder());
}

// The PDF pair, as the command line and the window's sheets make it: the run, then both sheets
// painted straight into the files of the save by the one PDF-pair writer.
size_t PdfPair(int action, int level, int* pages) {
  RunContext ctx;
  const CardRun run = MakeCardRun(Request(action, level), ctx);
  const sheet::SheetLayout layout(run, sheet::SheetSettings{});
  save::AtomicSave save(BenchFolder().string());
  const sheet::PdfPairOutcome written = sheet::WritePdfPair(
      layout, sheet::SheetKind::kAnswers,
      [&](sheet::PairFile file, const save::AtomicSave::Writer& write) {
        return save.StageStream(file == sheet::PairFile::kCards ? "cards.pdf" : "answers.pdf",
                                write);
      });
  if (!written.Written() || save.Publish()) return 0;
  *pages =
      layout.PageCount(sheet::SheetKind::kCards) + layout.PageCount(sheet::SheetKind::kAnswers);
  return FolderBytes(BenchFolder());
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Peak resident memory of the real command line writing `format` (GNU time; -1 where it is
// not installed). Started from the small `time` process, so that this one's memory does not
// count.
double PeakMegabytes(int action, int level, const std::string& format) {
  const fs::path folder =
      fs::temp_directory_path() / ("dc_sheet_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path report = folder / "peak";
  std::vector<std::string> command = {"/usr/bin/time",
                                      "-f",
                                      "%M",
                                      "-o",
                                      report,
                                      DC_CLI_PATH,
                                      "--set",
                                      std::to_string(action),
                                      "--level",
                                      std::to_string(level),
                                      "--from",
                                      "1",
                                      "--to",
                                      std::to_string(kLastCard),
                                      "--seed",
                                      std::to_string(kSeed),
                                      "--format",
                                      format,
                                      "--out",
                                      folder.string()};
  std::vector<char*> argv;
  for (auto& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = 0;
  const bool ran = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                   ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
  posix_spawn_file_actions_destroy(&actions);
  double kilobytes = -1024;
  if (ran) std::ifstream(report) >> kilobytes;
  fs::remove_all(folder);
  return kilobytes / 1024.0;
}

// Arguments: action set, level.
void BM_PdfPairAgainstRtfPair(benchmark::State& state) {
  const int action = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  std::vector<double> rtf_times, pdf_times;
  size_t rtf_bytes = 0, pdf_bytes = 0;
  int pages = 0;
  for (auto _ : state) {
    rtf_times.push_back(Seconds([&] { rtf_bytes = RtfPair(action, level); }));
    pdf_times.push_back(Seconds([&] { pdf_bytes = PdfPair(action, level, &pages); }));
  }
  state.counters["rtf_ms"] = Median(rtf_times) * 1e3;
  state.counters["pdf_ms"] = Median(pdf_times) * 1e3;
  state.counters["ratio"] = Median(pdf_times) / Median(rtf_times);
  state.counters["pages"] = pages;
  state.counters["rtf_MB"] = static_cast<double>(rtf_bytes) / (1 << 20);
  state.counters["pdf_MB"] = static_cast<double>(pdf_bytes) / (1 << 20);
  state.counters["peak_rtf_cli_MB"] = PeakMegabytes(action, level, "rtf");
  state.counters["peak_pdf_cli_MB"] = PeakMegabytes(action, level, "pdf");
}
BENCHMARK(BM_PdfPairAgainstRtfPair)->Args({7, 3})->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dc

// The sheets are painted with Qt's fonts, which need an application object; no display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
