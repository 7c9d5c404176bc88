// decimal-cards-cli for cards 1..9999 against a formatting floor, measured side by side in one
// run: the floor formats the same numbers through std::to_chars (15 significant digits, a
// decimal comma) into the same lines and bytes, with no generator. The counters give the
// median time of each side and their ratio; the peak memory of the real program is read from
// a child process.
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
#include "core/card_run.h"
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
  CardRunRequest request;
  request.action = action;
  request.level = level;
  request.beg_number = kFirstCard;
  request.end_number = kLastCard;
  request.seed = kSeed;
  request.make_example = MakeExample;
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

uintmax_t WrittenBytes(const std::string& format, const fs::path& folder,
                       const std::string& printed) {
  if (format != "rtf") return printed.size();
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += entry.file_size();
  return bytes;
}

// Arguments: action set, level, format (0 text, 1 jsonl, 2 rtf).
void BM_CliAgainstFloor(benchmark::State& state) {
  const int action = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const std::string format = state.range(2) == 0 ? "text" : state.range(2) == 1 ? "jsonl" : "rtf";
  const std::vector<FloorExample> examples = DrawExamples(action, level);
  // Files in memory, so the figure is the program's work and not the disk's.
  const fs::path folder = fs::path(fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") /
                          ("dc_cli_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const auto args = CliArgs(action, level, format.c_str(), folder);

  std::ostringstream floor_text, cli_text;
  WriteFloor(action, examples, floor_text);
  RunCliWith(args, cli_text);
  // The same lines; the floor writes its few numbers below 0.0001 in exponent form, so its
  // byte count may differ a little.
  const double floor_bytes = static_cast<double>(floor_text.str().size());
  if (format == "text" &&
      std::abs(floor_bytes / static_cast<double>(cli_text.str().size()) - 1) > 0.01) {
    state.SkipWithError("the floor does not write the same text as the program");
    return;
  }

  std::ofstream null_out("/dev/null", std::ios::binary);
  // The generators alone, for reference: the part of the program's time that is theirs.
  CardRunRequest request;
  request.action = action;
  request.level = level;
  request.beg_number = kFirstCard;
  request.end_number = kLastCard;
  request.seed = kSeed;
  request.make_example = MakeExample;
  CardRunObserver nobody;

  std::vector<double> floor_wall, cli_wall, floor_cpu, cli_cpu, generators_cpu;
  for (auto _ : state) {
    const Times floor = Measure([&] { WriteFloor(action, examples, null_out); });
    const Times cli = Measure([&] { RunCliWith(args, null_out); });
    const Times generators = Measure([&] {
      RunContext ctx;
      RunExamples(request, ctx, nobody);
    });
    floor_wall.push_back(floor.wall);
    floor_cpu.push_back(floor.cpu);
    cli_wall.push_back(cli.wall);
    cli_cpu.push_back(cli.cpu);
    generators_cpu.push_back(generators.cpu);
  }
  const double written = static_cast<double>(WrittenBytes(format, folder, cli_text.str()));
  const double peak = PeakMegabytes(args);
  fs::remove_all(folder);

  state.counters["floor_ms"] = Median(floor_wall) * 1e3;
  state.counters["cli_ms"] = Median(cli_wall) * 1e3;
  state.counters["ratio"] = Median(cli_wall) / Median(floor_wall);
  state.counters["floor_cpu_ms"] = Median(floor_cpu) * 1e3;
  state.counters["cli_cpu_ms"] = Median(cli_cpu) * 1e3;
  state.counters["cpu_ratio"] = Median(cli_cpu) / Median(floor_cpu);
  state.counters["generators_cpu_ms"] = Median(generators_cpu) * 1e3;
  state.counters["written_MB"] = written / (1 << 20);
  state.counters["floor_MB"] = floor_bytes / (1 << 20);
  state.counters["peak_MB"] = peak;
  state.counters["peak_over_2x_written_MB"] = peak - 2 * written / (1 << 20);
  state.SetLabel(format);
}
BENCHMARK(BM_CliAgainstFloor)
    ->Args({1, 3, 0})
    ->Args({1, 3, 1})
    ->Args({1, 3, 2})
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dc
