/*
 * Times two pieces of the core: a whole card run of cards 1..9999 written into a cards and an
 * answers document, and DecimalText cycling over eight values.
 */
#include <benchmark/benchmark.h>

#include "core/decimal/decimal_text.h"
#include "core/documents/card_documents.h"
#include "core/run/card_run.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"

namespace dc {
namespace {

// The longest run a teacher can ask for: cards 1..9999 of one action set.
void BM_CardRun9999(benchmark::State& state) {
  CardRunRequest request =
      RequestOf({static_cast<int>(state.range(0)), 3, 1, 9999}, 1, MakeExample);
  for (auto _ : state) {
    // A fresh context and pair of documents each iteration, so no run builds on the output of the
    // one before.
    RunContext ctx;
    Document cards, answers;
    RunCards(request, ctx, cards, answers);
    benchmark::DoNotOptimize(cards.LineCount());
  }
  state.SetItemsProcessed(state.iterations() * 9999 * 12);
}
BENCHMARK(BM_CardRun9999)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DecimalText(benchmark::State& state) {
  const double values[] = {0.0, 12.5, 0.000012, 1234.5678, 0.1 + 0.2, 999.999999, 1e-7, 30.0};
  size_t i = 0;
  for (auto _ : state) {
    // The index wraps through the eight values, so the ninth pass uses values[0] again.
    benchmark::DoNotOptimize(DecimalText(values[i++ % 8]));
  }
}
BENCHMARK(BM_DecimalText);

}  // namespace
}  // namespace dc
