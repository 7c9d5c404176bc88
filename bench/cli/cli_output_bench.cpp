// decimal-cards-cli for cards 1..9999 against a plain reference for each format, measured side
// by side in one run. Each reference writes (nearly) the same bytes as the program from numbers
// drawn before timing, in the plainest way, with no generator: std::to_chars for every number
// (15 significant digits and a decimal comma for the printed ones), strings appended and
// written once:
//   text   the cards and then the answers, as lines;
//   jsonl  one JSON object per example, its stored values in the shortest round-trip form;
//   rtf    the two RTF files, each line a paragraph with the program's style and keep controls,
//          Cyrillic letters as \'xx escapes, written with std::ofstream into the same folder.
// The counters give the median time of each side and their ratio; the peak memory of the real
// program is read from a child process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "core/documents/card_documents.h"
#include "core/run/card_run.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"

namespace dc {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstCard = 1;
constexpr int kLastCard = 9999;
constexpr uint64_t kSeed = 7;

struct FloorExample {
  int kind;
  double a;
  double b;
  double answer;
  std::string sign;
};

// The numbers of one run, drawn once before timing.
std::vector<FloorExample> DrawExamples(int action, int level) {
  struct Recorder : CardRunObserver {
    void ExampleMade(const RunContext& ctx) override {
      examples.push_back({ctx.KindOrder[static_cast<size_t>(ctx.ExampleNo)], ctx.OperandA,
                          ctx.OperandB, ctx.Answer, ctx.SignText});
    }
    std::vector<FloorExample> examples;
  } recorder;
  CardRunRequest request = RequestOf({action, level, kFirstCard, kLastCard}, kSeed, MakeExample);
  RunContext ctx;
  Document cards, answers;
  RunCards(request, ctx, cards, answers, &recorder);
  return std::move(recorder.examples);
}

void AppendNumber(std::string& out, double x) {
  char text[64];
  char* end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15).ptr;
  std::replace(text, end, '.', ',');
  out.append(text, end);
}

void AppendInteger(std::string& out, int x) {
  char text[16];
  out.append(text, std::to_chars(text, text + sizeof text, x).ptr);
}

// The plain program: the lines of the text output, written once complete.
void WriteFloor(int action, const std::vector<FloorExample>& examples, std::ostream& out) {
  std::string cards, answers;
  size_t next = 0;
  for (int card = kFirstCard; card <= kLastCard; ++card) {
    cards += "Вариант ";
    AppendInteger(cards, action);
    cards += '.';
    AppendInteger(cards, card);
    cards += ".\n";
    AppendInteger(answers, action);
    answers += '.';
    AppendInteger(answers, card);
    answers += ".\n";
    for (int position = 1; position <= 12; ++position) {
      const FloorExample& example = examples[next++];
      AppendInteger(cards, position);
      cards += ") ";
      AppendNumber(cards, example.a);
      cards += example.sign;
      AppendNumber(cards, example.b);
      cards += position == 12 ? ".\n" : ";\n";
      AppendInteger(answers, position);
      answers += ")\u00A0";
      AppendNumber(answers, example.answer);
      answers += position == 12 ? ".\n" : "; ";
    }
    cards += '\n';
    answers += '\n';
  }
  out << cards << answers;
  out.flush();
}

// A stored value: a whole value below 9e15 as an integer, any other finite one in the shortest
// form that reads back, null otherwise.
void AppendStored(std::string& out, double x) {
  char text[32];
  if (!std::isfinite(x)) {
    out += "null";
  } else if (x == std::trunc(x) && std::fabs(x) < 9.0e15) {
    out.append(text, std::to_chars(text, text + sizeof text, static_cast<int64_t>(x)).ptr);
  } else {
    out.append(text, std::to_chars(text, text + sizeof text, x).ptr);
  }
}

// The sign without its spaces, as a JSON string ("·" is written as it is).
std::string JsonSign(const std::string& sign) {
  const size_t first = sign.find_first_not_of(' ');
  const size_t last = sign.find_last_not_of(' ');
  return "\"" + (first == std::string::npos ? "" : sign.substr(first, last - first + 1)) + "\"";
}

// The plain program: one JSON object per example, written once complete.
void WriteJsonReference(int action, int level, const std::vector<FloorExample>& examples,
                        std::ostream& out) {
  std::string lines;
  const std::string head =
      "{\"set\":" + std::to_string(action) + ",\"level\":" + std::to_string(level) + ",\"card\":";
  size_t next = 0;
  for (int card = kFirstCard; card <= kLastCard; ++card) {
    for (int position = 1; position <= 12; ++position) {
      const FloorExample& example = examples[next++];
      lines += head;
      AppendInteger(lines, card);
      lines += ",\"position\":";
      AppendInteger(lines, position);
      lines += ",\"kind\":";
      AppendInteger(lines, example.kind);
      lines += ",\"a\":\"";
      AppendNumber(lines, example.a);
      lines += "\",\"sign\":";
      lines += JsonSign(example.sign);
      lines += ",\"b\":\"";
      AppendNumber(lines, example.b);
      lines += "\",\"answer\":\"";
      AppendNumber(lines, example.answer);
      lines += "\",\"a_raw\":";
      AppendStored(lines, example.a);
      lines += ",\"b_raw\":";
      AppendStored(lines, example.b);
      lines += ",\"answer_raw\":";
      AppendStored(lines, example.answer);
      lines += "}\n";
    }
  }
  out << lines;
  out.flush();
}

constexpr const char* kRtfHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman;}}\r\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n"
    "\\viewkind4\\uc1";
constexpr const char* kBoldItalic = "\\b\\i ";
constexpr const char* kBold = "\\b\\i0 ";
constexpr const char* kRegular = "\\b0\\i0 ";
// "Вариант " in Windows-1251.
constexpr const char* kRtfVariant = "\\'c2\\'e0\\'f0\\'e8\\'e0\\'ed\\'f2 ";

// A paragraph of a block: kept whole and, unless it is the block's last, with the next one.
void StartRtfLine(std::string& out, bool last_of_block) {
  out += last_of_block ? "\\pard\\ql\\keep\\f0\\fs24 " : "\\pard\\ql\\keep\\keepn\\f0\\fs24 ";
}

void EndRtfLine(std::string& out) {
  out += "\\par\r\n";
}

// The plain program: the two RTF files, each built whole and written with std::ofstream.
void WriteRtfReference(int action, const std::vector<FloorExample>& examples,
                       const fs::path& cards_file, const fs::path& answers_file) {
  std::string cards = kRtfHeader;
  std::string answers = kRtfHeader;
  const std::string empty_line = "\\pard\\ql\\f0\\fs24 \\par\r\n";
  size_t next = 0;
  for (int card = kFirstCard; card <= kLastCard; ++card) {
    StartRtfLine(cards, false);
    cards += kBoldItalic;
    cards += kRtfVariant;
    AppendInteger(cards, action);
    cards += '.';
    AppendInteger(cards, card);
    cards += '.';
    EndRtfLine(cards);
    StartRtfLine(answers, false);
    answers += kBoldItalic;
    AppendInteger(answers, action);
    answers += '.';
    AppendInteger(answers, card);
    answers += '.';
    EndRtfLine(answers);
    StartRtfLine(answers, true);
    answers += kBoldItalic;
    for (int position = 1; position <= 12; ++position) {
      const FloorExample& example = examples[next++];
      // The first example of a card goes on in the header's bold italic up to its sign.
      StartRtfLine(cards, position == 12);
      cards += position == 1 ? kBoldItalic : kRegular;
      AppendInteger(cards, position);
      cards += ") ";
      AppendNumber(cards, example.a);
      const bool plain_sign = example.sign == " + " || example.sign == " - ";
      if (plain_sign) {
        if (position == 1) cards += kRegular;
        cards += example.sign;
      } else {
        cards += kBold;
        cards += example.sign == " : " ? " : " : " \\'b7 ";
        cards += kRegular;
      }
      AppendNumber(cards, example.b);
      cards += position == 12 ? '.' : ';';
      EndRtfLine(cards);
      AppendInteger(answers, position);
      answers += ")\\~";
      AppendNumber(answers, example.answer);
      answers += position == 12 ? "." : "; ";
    }
    EndRtfLine(answers);
    cards += empty_line;
    answers += empty_line;
  }
  cards += "}\r\n";
  answers += "}\r\n";
  std::ofstream(cards_file, std::ios::binary) << cards;
  std::ofstream(answers_file, std::ios::binary) << answers;
}

std::vector<std::string> CliArgs(int action, int level, const char* format, const fs::path& out) {
  return {"decimal-cards-cli",
          "--set",
          std::to_string(action),
          "--level",
          std::to_string(level),
          "--from",
          "1",
          "--to",
          "9999",
          "--seed",
          "7",
          "--format",
          format,
          "--out",
          out.string()};
}

int RunCliWith(const std::vector<std::string>& args, std::ostream& out) {
  std::vector<const char*> argv;
  for (const auto& arg : args) argv.push_back(arg.c_str());
  std::ostringstream err;
  return cli::RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
}

struct Times {
  double wall;
  double cpu;
};

double CpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Wall and CPU time of `work`: on a machine shared with other work the CPU time is the steadier.
Times Measure(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          CpuSeconds() - cpu_start};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Peak resident memory of the real program run with `args`, as GNU time reports it (-1 where
// it is not installed). A child of this process would count this process's memory as its own
// (the kernel keeps the high-water mark of the memory it had before exec), so the program is
// started from the small `time` process instead.
double PeakMegabytes(const std::vector<std::string>& args) {
  const char* time_tool = "/usr/bin/time";
  const fs::path report = fs::temp_directory_path() / ("dc_peak_" + std::to_string(::getpid()));
  std::vector<std::string> command = {time_tool, "-f", "%M", "-o", report.string(), DC_CLI_PATH};
  command.insert(command.end(), args.begin() + 1, args.end());
  std::vector<char*> argv;
  for (auto& arg : command) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, time_tool, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  double kilobytes = -1024;
  std::ifstream(report) >> kilobytes;
  fs::remove(report);
  return kilobytes / 1024.0;
}

uintmax_t FolderBytes(const fs::path& folder) {
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += entry.file_size();
  return bytes;
}

// Arguments: action set, level, format (0 text, 1 jsonl, 2 rtf).
void BM_CliAgainstReference(benchmark::State& state) {
  const int action = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const std::string format = state.range(2) == 0 ? "text" : state.range(2) == 1 ? "jsonl" : "rtf";
  const std::vector<FloorExample> examples = DrawExamples(action, level);
  // Files in memory, so the figure is the program's work and not the disk's.
  const fs::path base = fs::path(fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") /
                        ("dc_cli_bench_" + std::to_string(::getpid()));
  const fs::path folder = base / "cli";
  const fs::path reference_folder = base / "reference";
  fs::create_directories(folder);
  fs::create_directories(reference_folder);
  const auto args = CliArgs(action, level, format.c_str(), folder);

  // The reference of the format, writing to `out` (text, jsonl) or its two files (rtf).
  const auto reference = [&](std::ostream& out) {
    if (format == "text") {
      WriteFloor(action, examples, out);
    } else if (format == "jsonl") {
      WriteJsonReference(action, level, examples, out);
    } else {
      WriteRtfReference(action, examples, reference_folder / "cards.rtf",
                        reference_folder / "answers.rtf");
    }
  };
  std::ostringstream reference_out, cli_out;
  reference(reference_out);
  RunCliWith(args, cli_out);
  const double reference_bytes = static_cast<double>(format == "rtf" ? FolderBytes(reference_folder)
                                                                     : reference_out.str().size());
  const double written =
      static_cast<double>(format == "rtf" ? FolderBytes(folder) : cli_out.str().size());
  // The same bytes but for the numbers: the reference writes its few values below 0.0001 in
  // exponent form, and a few stored values in fewer digits than the library.
  if (std::abs(reference_bytes / written - 1) > 0.01) {
    state.SkipWithError("the reference does not write the same bytes as the program");
    fs::remove_all(base);
    return;
  }

  std::ofstream null_out("/dev/null", std::ios::binary);
  // The generators alone, for reference: the part of the program's time that is theirs.
  CardRunRequest request = RequestOf({action, level, kFirstCard, kLastCard}, kSeed, MakeExample);
  CardRunObserver nobody;

  std::vector<double> reference_wall, cli_wall, reference_cpu, cli_cpu, generators_cpu;
  for (auto _ : state) {
    const Times plain = Measure([&] { reference(null_out); });
    const Times cli = Measure([&] { RunCliWith(args, null_out); });
    const Times generators = Measure([&] {
      RunContext ctx;
      RunExamples(request, ctx, nobody);
    });
    reference_wall.push_back(plain.wall);
    reference_cpu.push_back(plain.cpu);
    cli_wall.push_back(cli.wall);
    cli_cpu.push_back(cli.cpu);
    generators_cpu.push_back(generators.cpu);
  }
  const double peak = PeakMegabytes(args);
  fs::remove_all(base);

  state.counters["reference_ms"] = Median(reference_wall) * 1e3;
  state.counters["cli_ms"] = Median(cli_wall) * 1e3;
  state.counters["ratio"] = Median(cli_wall) / Median(reference_wall);
  state.counters["reference_cpu_ms"] = Median(reference_cpu) * 1e3;
  state.counters["cli_cpu_ms"] = Median(cli_cpu) * 1e3;
  state.counters["cpu_ratio"] = Median(cli_cpu) / Median(reference_cpu);
  state.counters["generators_cpu_ms"] = Median(generators_cpu) * 1e3;
  state.counters["written_MB"] = written / (1 << 20);
  state.counters["reference_MB"] = reference_bytes / (1 << 20);
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_2x_written_MB"] = peak - 2 * written / (1 << 20);
  state.SetLabel(format);
}
BENCHMARK(BM_CliAgainstReference)
    ->Args({1, 3, 0})
    ->Args({1, 3, 1})
    ->Args({1, 3, 2})
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dc
