/*
 * Builds the operands of decimal additions in a RunContext, mostly from pseudo-random draws. The
 * whole parts IntA and IntB are drawn first by one of the table-driven pickers. The fraction
 * builders then hang decimals on them and write OperandA and OperandB. The Draw…Until loops keep
 * redrawing until CarryIs reports the wanted carry. IntT and IntC double as scratch and keep their
 * last values afterwards.
 */
#include "generators/addition/addition_blocks.h"

#include "core/run/decimal_blocks.h"
#include "core/run/example.h"

namespace dc {
namespace {

constexpr IntRange kNinetyUp{90, 99};
constexpr IntRange kNineHundredNinetyUp{990, 999};
constexpr IntRange kNineHundredUp{900, 999};

// Chooses whether a row wants its sum strictly above or strictly below `limit`; a sum equal to the
// limit never ends the loop.
enum class Bound { kAbove, kBelow };

// IntA from `a` and IntB from `b`, both drawn again until their sum is above (or below) the
// limit.
struct WholePairRow {
  IntRange a;
  IntRange b;
  Bound bound;
  int32_t limit;
};

// Draws the pair of the row, then exchanges the two through IntT when Random(2) = 1.
void DrawWholePair(RunContext& ctx, const WholePairRow& row) {
  // Both operands are redrawn on each pass, so a row whose ranges cannot reach its bound never
  // returns. With limit 9 and kAbove, a draw of 4 and 7 (11) stops, while 3 and 5 (8) is drawn
  // again.
  for (;;) {
    ctx.IntA = DrawFrom(ctx, row.a);
    ctx.IntB = DrawFrom(ctx, row.b);
    const int32_t sum = ctx.IntA + ctx.IntB;
    if (row.bound == Bound::kAbove ? sum > row.limit : sum < row.limit) break;
  }
  // The exchange happens after the bound test, so it does not affect which sums are accepted.
  if (ctx.Random(2) == 1) {
    ctx.IntT = ctx.IntA;
    ctx.IntA = ctx.IntB;
    ctx.IntB = ctx.IntT;
  }
}

// Levels 1 and 2, by ExampleNo mod 3 (pattern 0) and ExampleNo mod 2 (pattern 1).
constexpr WholePairRow kReachesNextPower[3] = {
    {kTwoDigits, kTwoDigits, Bound::kAbove, 99},
    {kOneDigit, kOneDigit, Bound::kAbove, 9},
    {kNinetyUp, kOneDigit, Bound::kAbove, 99},
};
constexpr WholePairRow kEqualLengthsBelow[2] = {
    {kTwoDigits, kTwoDigits, Bound::kBelow, 99},
    {kOneDigit, kOneDigit, Bound::kBelow, 9},
};
constexpr WholePairRow kDifferentLengthsBelow{kOneDigit, kTwoDigits, Bound::kBelow, 99};

// Level 3, by ExampleNo mod 6 (pattern 0) and ExampleNo mod 3 (patterns 1 and 2).
constexpr WholePairRow kHardReachesNextPower[6] = {
    {kTwoDigits, kNineHundredUp, Bound::kAbove, 999},
    {kOneDigit, kOneDigit, Bound::kAbove, 9},
    {kTwoDigits, kTwoDigits, Bound::kAbove, 99},
    {kThreeDigits, kThreeDigits, Bound::kAbove, 999},
    {kOneDigit, kNinetyUp, Bound::kAbove, 99},
    {kOneDigit, kNineHundredNinetyUp, Bound::kAbove, 999},
};
constexpr WholePairRow kHardEqualLengthsBelow[3] = {
    {kThreeDigits, kThreeDigits, Bound::kBelow, 999},
    {kOneDigit, kOneDigit, Bound::kBelow, 9},
    {kTwoDigits, kTwoDigits, Bound::kBelow, 99},
};
constexpr WholePairRow kHardDifferentLengthsBelow[3] = {
    {kTwoDigits, kThreeDigits, Bound::kBelow, 999},
    {kOneDigit, kTwoDigits, Bound::kBelow, 99},
    {kOneDigit, kThreeDigits, Bound::kBelow, 999},
};

}  // namespace

// The tables are picked by the pattern m, and the row within a table by ExampleNo. This varies the
// shape between examples of one card.
void AddWholePair(RunContext& ctx, int32_t m) {
  switch (m % 3) {
    case 0:
      return DrawWholePair(ctx, ByResidue(kReachesNextPower, ctx.ExampleNo));
    case 1:
      return DrawWholePair(ctx, ByResidue(kEqualLengthsBelow, ctx.ExampleNo));
    default:
      return DrawWholePair(ctx, kDifferentLengthsBelow);
  }
}

void AddWholePairHard(RunContext& ctx, int32_t m) {
  switch (m % 3) {
    case 0:
      return DrawWholePair(ctx, ByResidue(kHardReachesNextPower, ctx.ExampleNo));
    case 1:
      return DrawWholePair(ctx, ByResidue(kHardEqualLengthsBelow, ctx.ExampleNo));
    default:
      return DrawWholePair(ctx, ByResidue(kHardDifferentLengthsBelow, ctx.ExampleNo));
  }
}

void AddWholePairForLevel(RunContext& ctx, int32_t m) {
  // Only level 3 uses the hard tables; every other level value falls to AddWholePair.
  if (ctx.Level == 3) {
    AddWholePairHard(ctx, m);
  } else {
    AddWholePair(ctx, m);
  }
}

void AdditionPair(RunContext& ctx, int32_t a, int32_t b, int32_t places, int32_t sum_places) {
  const int32_t scale = OneThenZeros(places + 1);
  int32_t g = 0;
  int32_t f = 0;
  int32_t flag_a = 0;
  int32_t flag_b = 0;
  // With equal place counts, the loop only rejects fraction sums that end in 0, so the sum keeps
  // all `places` decimals.
  if (sum_places == places) {
    do {
      g = RandomDigits(ctx, places);
      f = RandomDigits(ctx, places);
    } while ((g + f) % 10 == 0);
  } else {
    // For places = 3 and sum_places = 1, this gives a single digit times 100, for example 700. The
    // fractions then total 0.700 or 1.700, which shrinks to one decimal.
    const int32_t h = RandomDigits(ctx, sum_places) * OneThenZeros(places - sum_places + 1);
    do {
      if (ctx.Random(2) == 1) {
        // The fractions add up to h / 10^places: no carry.
        g = ctx.Random(h) + 1;
        f = h - g;
        flag_a = 0;
        flag_b = 0;
      } else {
        // g + f = 10^places + h; a g or f of 10^places or more lends one from its whole part.
        g = ctx.Random(scale + h) + 1;
        // The flags keep A's whole part at a. A g of 10^places + x contributes 1 + x/10^places,
        // and the subtracted 1 cancels the extra unit.
        flag_a = g >= scale ? 1 : 0;
        f = scale + h - g;
        flag_b = f >= scale ? 1 : 0;
      }
    } while (f % 10 == 0);
  }
  ctx.OperandA = static_cast<double>(g / PowerOfTen(places) + a - flag_a);
  ctx.OperandB = static_cast<double>(f / PowerOfTen(places) + b - flag_b);
}

void MakeFractionIntoB(RunContext& ctx, int32_t whole, int32_t places, int32_t digits) {
  MakeFraction(ctx, whole, places, digits);
  ctx.OperandB = ctx.OperandA;
}

long double FractionSum(const RunContext& ctx) {
  // The operands must still carry the whole parts IntA and IntB; redrawing those between the
  // fraction draw and this call would give a wrong fraction sum.
  return static_cast<long double>(ctx.OperandA) + ctx.OperandB - ctx.IntA - ctx.IntB;
}

bool CarryIs(const RunContext& ctx, bool carry) {
  const long double fractions = FractionSum(ctx);
  // A fraction sum of exactly 1 satisfies neither side, so callers loop again.
  return carry ? fractions > 1.0L : fractions < 1.0L;
}

void DrawDifferentPlacesUntil(RunContext& ctx, int32_t s, LongerOperand longer, bool carry) {
  do {
    int32_t long_places = 2;
    int32_t short_places = 1;
    if (ctx.Level != 1) {
      // On level 2 with an odd s, t is 3 and the shorter operand gets 1 or 2 places. On level 3
      // with an even s, t is 6 and the shorter operand gets 1 to 5 places.
      ctx.IntT = (ctx.Level == 2 ? 3 : 5) + (s % 2 == 1 ? 0 : 1);
      ctx.IntC = ctx.Random(ctx.IntT - 1) + 1;
      long_places = ctx.IntT;
      short_places = ctx.IntC;
    }
    const int32_t b_places = longer == LongerOperand::kB ? long_places : short_places;
    const int32_t a_places = longer == LongerOperand::kB ? short_places : long_places;
    // B is made first because MakeFractionIntoB copies OperandA into B. The later MakeFraction
    // then overwrites A without touching B.
    MakeFractionIntoB(ctx, ctx.IntB, b_places, b_places);
    MakeFraction(ctx, ctx.IntA, a_places, a_places);
  } while (!CarryIs(ctx, carry));
}

void DrawEqualPlacesUntil(RunContext& ctx, bool carry) {
  do {
    // The place count is recomputed on every pass, but it depends only on Level and CardNo, so it
    // stays the same throughout.
    const int32_t places = LevelPlaces(ctx, ctx.CardNo % 4 < 2);
    AdditionPair(ctx, ctx.IntA, ctx.IntB, places, places);
  } while (!CarryIs(ctx, carry));
}

void DrawReducibleUntil(RunContext& ctx, int32_t places, int32_t sum_places, bool carry) {
  do {
    AdditionPair(ctx, ctx.IntA, ctx.IntB, places, sum_places);
  } while (!CarryIs(ctx, carry));
}

void FractionPlusWhole(RunContext& ctx, int32_t m, bool first_places) {
  AddWholePairForLevel(ctx, m);
  const int32_t places = LevelPlaces(ctx, first_places);
  MakeFraction(ctx, ctx.IntA, places, places);
  ctx.OperandB = ctx.IntB;
  SwapOperandsAtRandom(ctx);
}

void WholeSumNotMultipleOfTen(RunContext& ctx, int32_t m, bool first_places) {
  do {
    AddWholePairForLevel(ctx, m);
  } while ((ctx.IntA + ctx.IntB + 1) % 10 == 0);
  const int32_t places = LevelPlaces(ctx, first_places);
  MakeFraction(ctx, ctx.IntA, places, places);
  // The sum is formed in long double before narrowing, so B differs from IntB + Complement only by
  // the final rounding to double.
  ctx.OperandB = static_cast<double>(ctx.IntB + static_cast<long double>(ctx.Complement));
}

void FractionPlusZero(RunContext& ctx, int32_t whole_digits, bool first_places) {
  const int32_t lowest = OneThenZeros(whole_digits);
  // For whole_digits = 2, lowest is 10 and IntT falls in 10..99.
  ctx.IntT = ctx.Random(9 * lowest) + lowest;
  const int32_t places = LevelPlaces(ctx, first_places);
  MakeFraction(ctx, ctx.IntT, places, places);
  ctx.OperandB = 0;
  SwapOperandsAtRandom(ctx);
}

// The level-3 table is passed in by each caller, so each kind keeps its own order of (places,
// sum_places) pairs.
PlacesPair ReduciblePlaces(const RunContext& ctx, const PlacesPair (&third_level)[9]) {
  static constexpr PlacesPair kSecondLevel[5] = {{4, 3}, {4, 1}, {3, 2}, {4, 2}, {3, 1}};
  switch (ctx.Level) {
    case 1:
      return {2, 1};
    case 2:
      return ByResidue(kSecondLevel, ctx.CardNo);
    default:
      return ByResidue(third_level, ctx.CardNo);
  }
}

}  // namespace dc
