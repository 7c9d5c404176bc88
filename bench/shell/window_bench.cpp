#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/card_run.h"
#include "generators/dispatch_table.h"
#include "shell/document_view.h"
#include "shell/prim.h"

namespace {

constexpr int kLastCard = 9999;

// Never blocks on a message box: a failed run is reported by the benchmark instead.
class QuietDialogs : public dc::shell::ShellDialogs {
 public:
  QString ChooseSaveFile(QWidget*, const QString&, const QString&) override { return {}; }
  void ShowError(QWidget*, const QString& text) override { error = text; }
  bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
  QString error;
};

// The card run alone, for comparison with the run shown in the window.
void BM_GenerateOnly(benchmark::State& state) {
  dc::RunContext context;
  dc::Document cards;
  dc::Document answers;
  dc::CardRunRequest request;
  request.action = static_cast<int>(state.range(0));
  request.beg_number = 1;
  request.end_number = kLastCard;
  request.seed = 1;
  request.make_example = dc::MakeExample;
  for (auto _ : state) {
    dc::RunCards(request, context, cards, answers);
    benchmark::DoNotOptimize(cards.LineCount());
  }
}
BENCHMARK(BM_GenerateOnly)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Conversion of a whole cards document for a pane.
void BM_ToTextDocument(benchmark::State& state) {
  dc::RunContext context;
  dc::Document cards;
  dc::Document answers;
  dc::CardRunRequest request;
  request.action = static_cast<int>(state.range(0));
  request.beg_number = 1;
  request.end_number = kLastCard;
  request.seed = 1;
  request.make_example = dc::MakeExample;
  dc::RunCards(request, context, cards, answers);
  const QFont font = dc::shell::PaneFont();
  for (auto _ : state) {
    std::unique_ptr<QTextDocument> text(dc::shell::ToTextDocument(cards, font, nullptr));
    benchmark::DoNotOptimize(text->blockCount());
  }
}
BENCHMARK(BM_ToTextDocument)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// "Сформировать" for cards 1..9999 in the shown window, until the event loop is idle again.
void BM_WindowRun(benchmark::State& state) {
  QTemporaryDir dir;
  QuietDialogs dialogs;
  dc::shell::TForm1 form(dir.filePath(QStringLiteral("bench.INI")), &dialogs);
  form.ActionButtons[static_cast<size_t>(state.range(0) - 1)]->setChecked(true);
  form.show();
  form.SpinEdit1->setValue(1);
  form.SpinEdit2->setValue(kLastCard);
  QApplication::processEvents();
  for (auto _ : state) {
    form.BitBtn1Click();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.RichEdit1->document()->blockCount());
    if (!dialogs.error.isEmpty()) {
      state.SkipWithError(dialogs.error.toStdString().c_str());
      break;
    }
  }
  form.hide();
}
BENCHMARK(BM_WindowRun)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <typename Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The window's run against the card run alone, side by side in one run: every iteration times
// both, for the same set, level and cards. The counters give the median of each side and their
// ratio.
void BM_WindowAgainstCardRun(benchmark::State& state) {
  QTemporaryDir dir;
  QuietDialogs dialogs;
  dc::shell::TForm1 form(dir.filePath(QStringLiteral("bench.INI")), &dialogs);
  form.ActionButtons[static_cast<size_t>(state.range(0) - 1)]->setChecked(true);
  form.show();
  form.SpinEdit1->setValue(1);
  form.SpinEdit2->setValue(kLastCard);
  QApplication::processEvents();

  dc::RunContext context;
  dc::Document cards;
  dc::Document answers;
  dc::CardRunRequest request;
  request.action = static_cast<int>(state.range(0));
  request.level = form.Level;
  request.beg_number = 1;
  request.end_number = kLastCard;
  request.make_example = dc::MakeExample;

  std::vector<double> card_run;
  std::vector<double> window;
  for (auto _ : state) {
    card_run.push_back(Seconds([&] { dc::RunCards(request, context, cards, answers); }));
    window.push_back(Seconds([&] {
      form.BitBtn1Click();
      QApplication::processEvents();
    }));
    if (!dialogs.error.isEmpty()) {
      state.SkipWithError(dialogs.error.toStdString().c_str());
      break;
    }
  }
  form.hide();
  if (card_run.empty() || window.empty()) return;
  state.counters["card_run_ms"] = Median(card_run) * 1e3;
  state.counters["window_ms"] = Median(window) * 1e3;
  state.counters["ratio"] = Median(window) / Median(card_run);
}
BENCHMARK(BM_WindowAgainstCardRun)->DenseRange(1, 7)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
