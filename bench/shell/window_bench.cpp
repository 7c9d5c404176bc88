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

// Cards 1..9999 of one action set, as the card run is asked for them.
dc::CardRunRequest WholeRun(int action, int level) {
  dc::CardRunRequest request;
  request.action = action;
  request.level = level;
  request.beg_number = 1;
  request.end_number = kLastCard;
  request.seed = 1;
  request.make_example = dc::MakeExample;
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

template <typename Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "Сформировать" for cards 1..9999 in the shown window, until the event loop is idle again,
// against the card run alone, side by side in one run: every iteration times both, for the
// same set, level and cards. The counters give the median of each side and their ratio.
void BM_WindowAgainstCardRun(benchmark::State& state) {
  QTemporaryDir dir;
  QuietDialogs dialogs;
  dc::shell::TForm1 form(dir.filePath(QStringLiteral("bench.INI")), &dialogs);
  const int action = static_cast<int>(state.range(0));
  form.ActionButtons[static_cast<size_t>(action - 1)]->setChecked(true);
  form.show();
  form.SpinEdit1->setValue(1);
  form.SpinEdit2->setValue(kLastCard);
  QApplication::processEvents();

  const dc::CardRunRequest request = WholeRun(action, form.Level);
  dc::RunContext context;
  dc::Document cards;
  dc::Document answers;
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
