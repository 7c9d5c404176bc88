#include "support/draw_replay.h"

#include <gtest/gtest.h>

namespace dc::test {

RunContext Record(int card, int example, int level, uint64_t seed) {
  RunContext ctx;
  ctx.CardNo = card;
  ctx.ExampleNo = example;
  ctx.Level = level;
  ctx.Rng.Seed(seed);
  return ctx;
}

std::pair<double, double> Exchanged(RunContext& replay, double a, double b) {
  if (replay.Random(2) == 1) return {b, a};
  return {a, b};
}

void ExpectSameRun(RunContext& ctx, RunContext& replay, std::pair<double, double> operands,
                   uint64_t seed) {
  EXPECT_EQ(ctx.OperandA, operands.first) << "seed " << seed;
  EXPECT_EQ(ctx.OperandB, operands.second) << "seed " << seed;
  EXPECT_EQ(ctx.Rng.NextWord(), replay.Rng.NextWord()) << "seed " << seed;
}

}  // namespace dc::test
