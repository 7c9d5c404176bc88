// Multiplication set, kinds 1 to 6: a fraction times 0 or 1, fractions below and above 1 times
// whole numbers, and two fractions whose product keeps all its decimal places.
#include "core/run/decimal_blocks.h"
#include "core/run/example.h"
#include "generators/multiplication/multiplication_blocks.h"
#include "generators/multiplication/multiplication_generators.h"
#include "generators/multiplication/multiplication_recipes.h"

namespace dc {
namespace {

// Computes the product in long double, so the bounds checks (below 100, below 1000) are not made
// on a product already rounded to double.
long double Product(const RunContext& ctx) {
  return static_cast<long double>(ctx.OperandA) * ctx.OperandB;
}

// The product written with `places` decimals ends in `places` zeros.
bool ProductIsWhole(const RunContext& ctx, int32_t places) {
  // Example: places 2, 0,25 times 4 scales to 100, and 100 % 100 == 0 gives true; 0,35 times 4
  // scales to 140 and gives false.
  return ScaledProduct(ctx, places) % OneThenZeros(places + 1) == 0;
}

// The fractions of a row: a / 10^pa and b / 10^pb.
struct FactorRow {
  NumeratorDraw a;
  int32_t pa;
  NumeratorDraw b;
  int32_t pb;
  // When set, a draw with IntB == 1 is refused.
  bool b_not_one;
  // When set, IntA of four or more digits must hold a 0 (HasZeroWhenLong).
  bool zero_rule;
};

using N = NumeratorDraw;

// Level 1: 0,2 ... 0,9 twice.
constexpr FactorRow kFirstLevelRow{N::TwoToNine(), 1, N::TwoToNine(), 1, false, false};

// Level 2 by s mod 4.
constexpr FactorRow kSecondLevelRows[4] = {
    {N::DigitsLessPosition(2), 2, N::TwoToNine(), 2, false, false},
    {N::DigitsLessPosition(2), 2, N::TwoToNine(), 1, false, false},
    {N::DigitsLessPosition(3), 3, N::TwoToNine(), 1, false, false},
    {N::DigitsLessPosition(2), 2, N::Digits(2), 2, false, false},
};

// Level 3 by s mod 6.
constexpr FactorRow kThirdLevelRows[6] = {
    {N::DigitsLessPosition(3), 3, N::Digits(2), 2, false, false},
    {N::DigitsLessPosition(4), 4, N::TwoToNine(), 1, false, true},
    {N::DigitsLessPosition(4), 4, N::DigitsByPositionBlock(1, 7), 2, true, true},
    {N::DigitsLessPosition(3), 3, N::TwoToNine(), 2, false, false},
    {N::DigitsLessPosition(3), 3, N::DigitsByPositionBlock(1, 7), 3, true, false},
    {N::DigitsLessPosition(5), 5, N::TwoToNine(), 1, false, true},
};

}  // namespace

void ZeroOrOneTimesFraction(RunContext& ctx, int32_t places, int32_t factor) {
  // The fraction is built in OperandA first. The next line moves it, with its whole part, into
  // OperandB before OperandA is overwritten by the factor, so this order must be kept.
  MakeFraction(ctx, 0, places, ctx.Random(places) + 1);
  ctx.OperandB = static_cast<double>(RandomDigits(ctx, ctx.ExampleNo % 3) +
                                     static_cast<long double>(ctx.OperandA));
  ctx.OperandA = factor;
}

void SmallFractionTimesWhole(RunContext& ctx, int32_t places, int32_t s) {
  // Everything is redrawn until the numerator scaled by 10^places is not 1, OperandB is not 1, and
  // the product is below 100 and not whole. Example: places 2, 0,25 times 4 gives 1,00 and is
  // refused.
  do {
    MakeFraction(ctx, 0, places, ctx.ExampleNo % places + 1);
    ctx.OperandB = RandomDigits(ctx, s % 3 + 1);
  } while (!(Round(PowerOfTen(places) * ctx.OperandA) != 1 && ctx.OperandB != 1 &&
             Product(ctx) < 100.0L && !ProductIsWhole(ctx, places)));
}

void MixedFractionTimesWhole(RunContext& ctx, int32_t places) {
  do {
    // IntB is the number of whole-part digits: 2 when ExampleNo mod 3 is 2, otherwise 1.
    ctx.IntB = ctx.ExampleNo % 3 == 2 ? 2 : 1;
    MakeFraction(ctx, RandomDigits(ctx, ctx.IntB), places, ctx.ExampleNo % places + 1);
    ctx.OperandB = RandomDigits(ctx, ctx.ExampleNo % 3 == 0 ? 2 : 1);
  } while (!(ctx.OperandB != 1 && Product(ctx) < 100.0L && !ProductIsWhole(ctx, places)));
}

void ReciprocalTimesWhole(RunContext& ctx, int32_t places) {
  const int32_t scale = OneThenZeros(places + 1);
  do {
    ReciprocalPair(ctx, places);
    const int32_t m = DrawFrom(ctx, {2, 19});
    // Because the fraction times its cofactor is exactly 1, the product with IntA is m. Example:
    // places 2, r 25, 0,25 and 4, m 3, so IntA is 12 and the product is 3. Candidates are refused
    // at 10000 or more, as a power of ten, or as a multiple of 10^places.
    ctx.IntA = m * static_cast<int32_t>(Round(ctx.OperandB));
  } while (!(ctx.IntA < 10000 && NotPowerOfTen(ctx.IntA) && ctx.IntA % scale != 0));
  ctx.OperandB = ctx.IntA;
}

void ReciprocalWithWholePart(RunContext& ctx, int32_t places) {
  do {
    ReciprocalPair(ctx, places);
    ctx.IntA = static_cast<int32_t>(Round(ctx.OperandB));
    // A small cofactor is scaled by 2..9, so the fraction part of the product becomes that whole
    // multiplier. Example: 0,5 and 2 times 3 gives 6; with whole part 7, 7,5 times 6 is 45.
    if (ctx.IntA < 5) ctx.IntA *= DrawFrom(ctx, {2, 9});
    const int32_t whole = ctx.IntA <= 10 ? DrawFrom(ctx, {1, 19}) : DrawFrom(ctx, {1, 9});
    ctx.OperandA = static_cast<double>(static_cast<long double>(ctx.OperandA) + whole);
    ctx.OperandB = ctx.IntA;
  } while (!(ctx.IntA < 1000 && Product(ctx) < 1000.0L && NotPowerOfTen(ctx.IntA)));
}

void MakeFractionTimesWhole(RunContext& ctx, FractionTimesWhole recipe, int32_t places, int32_t s) {
  switch (recipe) {
    case FractionTimesWhole::kSmallFraction:
      return SmallFractionTimesWhole(ctx, places, s);
    case FractionTimesWhole::kMixedFraction:
      return MixedFractionTimesWhole(ctx, places);
    case FractionTimesWhole::kReciprocal:
      // This recipe ignores s and leaves the bare product 1.
      return ReciprocalPair(ctx, places);
    case FractionTimesWhole::kReciprocalTimesWhole:
      return ReciprocalTimesWhole(ctx, places);
    case FractionTimesWhole::kReciprocalWithWholePart:
      return ReciprocalWithWholePart(ctx, places);
  }
}

void GiveFractionWholePart(RunContext& ctx) {
  const int32_t whole = RandomDigits(ctx, DrawFrom(ctx, {1, 2}));
  ctx.OperandA = static_cast<double>(whole + static_cast<long double>(ctx.OperandA));
}

void MultiplyFractionByZero(RunContext& ctx, int /*kind*/) {
  ZeroOrOneTimesFraction(ctx, OddFirstPlaces(ctx), 0);
  SwapOperandsAtRandom(ctx);
}

void MultiplyFractionByOne(RunContext& ctx, int /*kind*/) {
  ZeroOrOneTimesFraction(ctx, OddFirstPlaces(ctx), 1);
  SwapOperandsAtRandom(ctx);
}

void MultiplyFractionBelowOneByWhole(RunContext& ctx, int kind) {
  using enum FractionTimesWhole;
  static constexpr FractionTimesWhole kByCard[8] = {
      kSmallFraction, kSmallFraction, kReciprocal,           kReciprocal,
      kSmallFraction, kSmallFraction, kReciprocalTimesWhole, kReciprocalTimesWhole};
  // s is CardNo + kind, so the same card gives different whole-factor lengths under different
  // kinds.
  MakeFractionTimesWhole(ctx, ByResidue(kByCard, ctx.CardNo), EvenFirstPlaces(ctx),
                         ctx.CardNo + kind);
  SwapOperandsAtRandom(ctx);
}

void MultiplyFractionAboveOneByWhole(RunContext& ctx, int /*kind*/) {
  const int32_t places = EvenFirstPlaces(ctx);
  // The first two cards of every four get a whole product; the other two get a fractional one.
  if (ctx.CardNo % 4 <= 1) {
    ReciprocalWithWholePart(ctx, places);
  } else {
    MixedFractionTimesWhole(ctx, places);
  }
  SwapOperandsAtRandom(ctx);
}

void TwoFractionFactors(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  const FactorRow& row = ctx.Level == 1   ? kFirstLevelRow
                         : ctx.Level == 2 ? ByResidue(kSecondLevelRows, s)
                                          : ByResidue(kThirdLevelRows, s);
  // The last digits of the two fractions never multiply to a multiple of 10, so the product
  // keeps all pa + pb decimals whatever the whole parts.
  const auto holds = [&] {
    // This check is the only one on level 1. Higher levels also refuse IntA == 1 and apply the
    // row's two flags.
    if (ctx.IntA * ctx.IntB % 10 == 0) return false;
    if (ctx.Level == 1) return true;
    return ctx.IntA != 1 && !(row.b_not_one && ctx.IntB == 1) &&
           !(row.zero_rule && !HasZeroWhenLong(ctx.IntA));
  };
  do {
    // Both numerators are redrawn together on each pass, until holds() accepts the pair.
    ctx.IntA = DrawNumerator(ctx, row.a);
    ctx.IntB = DrawNumerator(ctx, row.b);
  } while (!holds());
  ctx.OperandA = OverPowerOfTen(ctx.IntA, row.pa);
  ctx.OperandB = OverPowerOfTen(ctx.IntB, row.pb);
  // The whole parts are drawn and added after the decimal parts. They change neither's decimals,
  // so the check above still holds.
  WholePartPair(ctx, s);
  AddWholeParts(ctx, ctx.IntC, ctx.IntD);
  SwapOperandsAtRandom(ctx);
}

}  // namespace dc
