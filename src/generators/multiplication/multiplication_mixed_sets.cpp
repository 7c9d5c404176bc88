// The multiplications of the multiplication-and-division set (kinds 1 to 6) and of the
// all-actions set (kinds 7 to 9) that are not generators of the multiplication set: each lets
// the card number choose among recipes of that set.
#include "core/run/decimal_blocks.h"
#include "core/run/example.h"
#include "generators/multiplication/multiplication_generators.h"
#include "generators/multiplication/multiplication_recipes.h"

namespace dc {

void ZeroOrOneByCard(RunContext& ctx, int /*kind*/) {
  // The factor is 1 on even cards, 0 on odd ones; the places grow by one every other pair.
  const int32_t places = FixedPlaces(ctx) + (ctx.CardNo % 4 >= 2 ? 1 : 0);
  ZeroOrOneTimesFraction(ctx, places, ctx.CardNo % 2 == 0 ? 1 : 0);
  SwapOperandsAtRandom(ctx);
}

void FractionTimesWholeCycle(RunContext& ctx, int kind) {
  using enum FractionTimesWhole;
  static constexpr FractionTimesWhole kByCard[16] = {
      kReciprocalWithWholePart,
      kMixedFraction,
      kSmallFraction,
      kReciprocalWithWholePart,
      kReciprocalTimesWhole,
      kSmallFraction,
      kMixedFraction,
      kReciprocal,
      kReciprocalWithWholePart,
      kMixedFraction,
      kSmallFraction,
      kReciprocalWithWholePart,
      kReciprocal,
      kSmallFraction,
      kMixedFraction,
      kReciprocalTimesWhole,
  };
  MakeFractionTimesWhole(ctx, ByResidue(kByCard, ctx.CardNo), EvenFirstPlaces(ctx),
                         ctx.CardNo + kind);
  SwapOperandsAtRandom(ctx);
}

void PowerOfTenFactors(RunContext& ctx, int /*kind*/) {
  const int32_t row = ctx.CardNo % 8;
  if (ctx.CardNo % 2 == 1) {
    // Row 1 a whole number, rows 3 and 7 a fraction below 1, row 5 whole tens or hundreds.
    static constexpr int32_t kNegativeCase[8] = {0, 1, 0, 2, 0, 3, 0, 2};
    NegativePowerFactors(ctx, kNegativeCase[row]);
  } else {
    PositivePowerFactors(ctx, row / 2);
    if (ctx.ExampleNo % 2 == 1) GiveFractionWholePart(ctx);
  }
  SwapOperandsAtRandom(ctx);
}

void ReducibleOrIntegerFactors(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  // The reducible row by the card; -1 for the cards with a whole product, whose pair follows
  // the position.
  static constexpr int32_t kFirstLevelRow[4] = {0, -1, 1, 2};
  static constexpr int32_t kUpperLevelRow[8] = {0, -1, 1, 2, 3, -1, 4, 5};
  const int32_t row = ctx.Level == 1 ? ByResidue(kFirstLevelRow, ctx.CardNo)
                                     : ByResidue(kUpperLevelRow, ctx.CardNo);
  if (row < 0) {
    IntegerProductFactors(ctx, ctx.CardNo + ctx.ExampleNo);
  } else {
    ReducibleCase(ctx, ctx.Level, row, s);
  }
  SwapOperandsAtRandom(ctx);
}

}  // namespace dc
