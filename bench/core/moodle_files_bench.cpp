// The Moodle question files of the longest run, written from the run into a TextBuffer: the
// time, and the text's size beside the run's own (about 400 bytes a card).
#include <benchmark/benchmark.h>

#include "core/quiz/moodle_gift.h"
#include "core/quiz/moodle_xml.h"
#include "core/run/run_model.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"

namespace dc {
namespace {

const CardRun& Run9999() {
  static const CardRun run = [] {
    CardRunRequest request = RequestOf({7, 3, 1, 9999}, 1, MakeExample);
    RunContext ctx;
    return MakeCardRun(request, ctx);
  }();
  return run;
}

template <bool (*Write)(const CardRun&, TextBuffer&)>
void BM_MoodleFile9999(benchmark::State& state) {
  const CardRun& run = Run9999();
  size_t bytes = 0;
  for (auto _ : state) {
    TextBuffer text;
    benchmark::DoNotOptimize(Write(run, text));
    bytes = text.Size();
  }
  state.counters["bytes_per_card"] = static_cast<double>(bytes) / 9999;
  state.SetItemsProcessed(state.iterations() * 9999);
}
BENCHMARK(BM_MoodleFile9999<WriteMoodleXml>)
    ->Name("BM_MoodleXml9999")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoodleFile9999<WriteGift>)->Name("BM_Gift9999")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dc
