#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "core/documents/card_documents.h"
#include "core/run/card_run.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"
#include "shell/document_view.h"
#include "shell/prim.h"

namespace {

constexpr int kLastCard = 9999;

// Never blocks on a message box: a failed run is reported by the benchmark instead.
class QuietDialogs : public dc::shell::ShellDialogs {
 public:
  QString ChooseSaveFile(QWidget*, const QString&, const QString&, dc::shell::FileKind,
                         const QString&) override {
    return {};
  }
  dc::shell::SaveChoice ChooseSaveFileAs(QWidget*, const QString&,
                                         const std::vector<dc::shell::SaveOffer>&) override {
    return {};
  }
  void ShowError(QWidget*, const QString& text) override { error = text; }
  void ShowNotice(QWidget*, const QString&) override {}
  bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
  bool ChoosePageSetup(QWidget*, QPrinter&) override { return false; }
  bool Ask(QWidget*, const QString&, const QString&) override { return false; }
  QString error;
};

// Cards 1..9999 of one action set, as the card run is asked for them.
dc::CardRunRequest WholeRun(int action, int level) {
  dc::CardRunRequest request = dc::RequestOf({action, level, 1, kLastCard}, 1, dc::MakeExample);
  return request;
}

// Conversion of a whole cards document for a pane.
void BM_ToTextDocument(benchmark::State& state) {
  dc::RunContext context;
  dc::Document cards;
  dc::Document answers;
  dc::RunCards(WholeRun(static_cast<int>(state.range(0)), 1), context, cards, answers);
  const QFont font = dc::shell::PaneFont();
  for (auto _ : state) {
    std::unique_ptr<QTextDocument> text(dc::shell::ToTextDocument(cards, font, nullptr));
    benchmark::DoNotOptimize(text->blockCount());
  }
}
BENCHMARK(BM_ToTextDocument)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// CPU time of the whole process, all threads, in seconds.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return 0;
  return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Lets the window work until it is quiet: a span of kQuietSpanMs of the event loop in which the
// process used next to no CPU. Returns the process's CPU time at the start of that span, so the
// quiet span itself is not counted. Laying out a document in the background goes on in timer
// events after the loop first runs out of events; this waits for that too.
double CpuWhenQuiet() {
  constexpr int kQuietSpanMs = 200;
  constexpr double kIdleCpuSeconds = 0.002;
  for (;;) {
    const double before = CpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(kQuietSpanMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (CpuSeconds() - before < kIdleCpuSeconds) return before;
  }
}

// The shown window with the set and level chosen and the range 1..9999 typed in.
class BenchWindow {
 public:
  BenchWindow(int action, int level)
      : form_(dir_.filePath(QStringLiteral("bench.INI")), &dialogs_) {
    form_.ActionButtons[static_cast<size_t>(action - 1)]->setChecked(true);
    form_.LevelGroup->button(level)->setChecked(true);
    form_.show();
    form_.SpinEdit1->setValue(1);
    form_.SpinEdit2->setValue(kLastCard);
    CpuWhenQuiet();
  }
  ~BenchWindow() { form_.hide(); }

  // Presses "Сформировать" and returns the CPU seconds the window spent until it was quiet.
  double Generate() {
    const double start = CpuSeconds();
    form_.BitBtn1Click();
    return CpuWhenQuiet() - start;
  }

  int Level() const { return form_.Level(); }
  const QString& Error() const { return dialogs_.error; }

 private:
  QTemporaryDir dir_;
  QuietDialogs dialogs_;
  dc::shell::TForm1 form_;
};

// "Сформировать" for cards 1..9999 in the shown window, the CPU time of the process from the
// press until the window is quiet, against the CPU time of the card run alone, side by side:
// every iteration measures both, for the same set, level and cards. The counters give the
// median of each side and their ratio.
void BM_WindowAgainstCardRun(benchmark::State& state) {
  const int action = static_cast<int>(state.range(0));
  BenchWindow window(action, static_cast<int>(state.range(1)));
  const dc::CardRunRequest request = WholeRun(action, window.Level());
  dc::RunContext context;
  dc::Document cards;
  dc::Document answers;
  std::vector<double> card_run;
  std::vector<double> shown;
  for (auto _ : state) {
    const double start = CpuSeconds();
    dc::RunCards(request, context, cards, answers);
    card_run.push_back(CpuSeconds() - start);
    shown.push_back(window.Generate());
    if (!window.Error().isEmpty()) {
      state.SkipWithError(window.Error().toStdString().c_str());
      return;
    }
  }
  state.counters["card_run_cpu_ms"] = Median(card_run) * 1e3;
  state.counters["window_cpu_ms"] = Median(shown) * 1e3;
  state.counters["ratio"] = Median(shown) / Median(card_run);
}
BENCHMARK(BM_WindowAgainstCardRun)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 7, 1), {1, 3}})
    ->ArgNames({"set", "level"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The window's resident size in a process of its own, as the program starts: at start, after a
// first run of cards 1..9999, and the least and the most over twenty further runs of the same.
// Written to the standard output as four numbers of megabytes, whatever the locale.
constexpr char kResidentSizeOption[] = "--resident-size-of-set-and-level";

int ReportResidentSize(int action, int level) {
  constexpr int kFurtherRuns = 20;
  BenchWindow window(action, level);
  const double at_start = ResidentMegabytes();
  window.Generate();
  const double after_first = ResidentMegabytes();
  double least = after_first;
  double most = after_first;
  for (int run = 0; run < kFurtherRuns; ++run) {
    window.Generate();
    least = std::min(least, ResidentMegabytes());
    most = std::max(most, ResidentMegabytes());
  }
  if (!window.Error().isEmpty()) return 1;
  QByteArray sizes;
  for (const double size : {at_start, after_first, least, most}) {
    sizes += QByteArray::number(size, 'f', 3) + ' ';
  }
  std::fputs(sizes.constData(), stdout);
  return 0;
}

// The counters give the size at start, the growth the first run leaves, and how far the
// further runs stray from the size after the first.
void BM_WindowResidentSize(benchmark::State& state) {
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kResidentSizeOption), QString::number(state.range(0)),
                 QString::number(state.range(1))});
    child.waitForFinished(-1);
    const QList<QByteArray> sizes = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || sizes.size() != 4) {
      state.SkipWithError("the window's run failed");
      return;
    }
    const double at_start = sizes[0].toDouble();
    const double after_first = sizes[1].toDouble();
    state.counters["start_mb"] = at_start;
    state.counters["first_run_mb"] = after_first - at_start;
    state.counters["further_runs_mb"] =
        std::max(sizes[3].toDouble() - after_first, after_first - sizes[2].toDouble());
  }
}
BENCHMARK(BM_WindowResidentSize)
    ->Args({1, 1})
    ->Args({7, 3})
    ->ArgNames({"set", "level"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], kResidentSizeOption) == 0) {
    return ReportResidentSize(std::atoi(argv[2]), std::atoi(argv[3]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
