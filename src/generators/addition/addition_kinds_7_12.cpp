// Addition set, kinds 7 to 12: different and equal numbers of places, reducible sums, operands
// of equal length and small fractions with zeros after the comma.
#include "core/run/decimal_blocks.h"
#include "core/run/example.h"
#include "generators/addition/addition_blocks.h"
#include "generators/addition/addition_generators.h"

namespace dc {
namespace {

// Level 3 (places, sum places) by CardNo mod 9.
constexpr PlacesPair kReducibleThirdLevel[9] = {{6, 5}, {6, 1}, {5, 4}, {6, 2}, {5, 3},
                                                {6, 3}, {5, 2}, {6, 4}, {5, 1}};

// One row of the equal-length table: the whole parts IntA and IntB, and the places of B and
// of A.
struct EqualLengthRow {
  IntRange a;
  IntRange b;
  int32_t b_places;
  int32_t a_places;
};

constexpr IntRange kOneDigitOrZero{0, 9};

EqualLengthRow EqualLengthRowFor(const RunContext& ctx) {
  // Each table by CardNo mod its size, from residue 0.
  static constexpr EqualLengthRow kFirstLevel[2] = {
      {kTwoDigits, kThreeDigits, 1, 2},
      {kOneDigitOrZero, kTwoDigits, 1, 2},
  };
  static constexpr EqualLengthRow kSecondLevel[5] = {
      {kTwoDigits, kThreeDigits, 2, 3},      {kOneDigitOrZero, kTwoDigits, 2, 3},
      {kOneDigitOrZero, kThreeDigits, 1, 3}, {kOneDigitOrZero, kTwoDigits, 3, 4},
      {kOneDigitOrZero, kThreeDigits, 2, 4},
  };
  static constexpr EqualLengthRow kThirdLevel[8] = {
      {kTwoDigits, kFourDigits, 3, 5},       {kOneDigitOrZero, kTwoDigits, 4, 5},
      {kOneDigitOrZero, kThreeDigits, 3, 5}, {kOneDigitOrZero, kFourDigits, 2, 5},
      {kOneDigitOrZero, kTwoDigits, 5, 6},   {kOneDigitOrZero, kThreeDigits, 4, 6},
      {kOneDigitOrZero, kFourDigits, 3, 6},  {kTwoDigits, kThreeDigits, 4, 5},
  };
  switch (ctx.Level) {
    case 1:
      return ByResidue(kFirstLevel, ctx.CardNo);
    case 2:
      return ByResidue(kSecondLevel, ctx.CardNo);
    default:
      return ByResidue(kThirdLevel, ctx.CardNo);
  }
}

// 3 or 4 places (u = 3) or 5 or 6 (u = 5), by one draw.
int32_t DrawTotalPlaces(RunContext& ctx, int32_t u) {
  return u + (ctx.Random(2) == 1 ? 0 : 1);
}

// B with t places of which the first b are zeros, A with c places; no loop.
void ZerosThenDigits(RunContext& ctx, int32_t u) {
  ctx.IntT = DrawTotalPlaces(ctx, u);
  ctx.IntA = ctx.Random(ctx.IntT - 1) + 1;
  ctx.IntB = ctx.IntT - ctx.IntA;
  ctx.IntC = ctx.Random(ctx.IntT - 1) + 1;
  MakeFractionIntoB(ctx, 0, ctx.IntT, ctx.IntA);
  MakeFraction(ctx, 0, ctx.IntC, ctx.IntC);
}

enum class ScaledSum { kBelow, kAbove };

// Both operands start with b zeros after the comma; the sum scaled by 10^b is below 0,95 or
// above 1,05.
void ZerosBelowOrAbove(RunContext& ctx, int32_t k, ScaledSum test) {
  ctx.IntA = ctx.Random(k - 1) + 1;
  ctx.IntB = k - ctx.IntA;
  ctx.IntT = ctx.Random(ctx.IntA) + 1;
  ctx.IntC = ctx.IntB + ctx.IntT;
  for (;;) {
    MakeFractionIntoB(ctx, 0, k, ctx.IntA);
    MakeFraction(ctx, 0, ctx.IntC, ctx.IntT);
    const long double scaled =
        (static_cast<long double>(ctx.OperandA) + ctx.OperandB) * PowerOfTen(ctx.IntB);
    if (test == ScaledSum::kBelow ? scaled < 0.95L : scaled > 1.05L) break;
  }
}

// A fraction and its complement, both divided by 10^b: the sum is 0,1, 0,01, ...
void ZerosSumToPowerOfTen(RunContext& ctx, int32_t k) {
  ctx.IntA = ctx.Random(k - 1) + 1;
  ctx.IntB = k - ctx.IntA;
  MakeFraction(ctx, 0, ctx.IntA, ctx.IntA);
  ctx.OperandB = ctx.Complement;
  ctx.OperandA = OverPowerOfTen(ctx.OperandA, ctx.IntB);
  ctx.OperandB = OverPowerOfTen(ctx.OperandB, ctx.IntB);
}

// B with b zeros after the comma and then a digits, A with all t places.
void ZerosInShorter(RunContext& ctx, int32_t u) {
  ctx.IntT = DrawTotalPlaces(ctx, u);
  do {
    ctx.IntA = ctx.Random(ctx.IntT - 2) + 1;
    ctx.IntB = ctx.Random(ctx.IntT - 2) + 1;
  } while (ctx.IntA + ctx.IntB >= ctx.IntT);
  MakeFractionIntoB(ctx, 0, ctx.IntA + ctx.IntB, ctx.IntA);
  MakeFraction(ctx, 0, ctx.IntT, ctx.IntT);
}

// Level 1: two numbers 0,0d drawn until their sum passes the test.
template <typename Test>
void HundredthsUntil(RunContext& ctx, Test holds) {
  do {
    MakeFractionIntoB(ctx, 0, 2, 1);
    MakeFraction(ctx, 0, 2, 1);
  } while (!holds(static_cast<long double>(ctx.OperandA) + ctx.OperandB));
}

}  // namespace

void AddMorePlacesInSecond(RunContext& ctx, int kind) {
  const int32_t s = CardKindSum(ctx, kind);
  AddWholePairForLevel(ctx, s);
  DrawDifferentPlacesUntil(ctx, s, LongerOperand::kB, ctx.CardNo % 2 == 1);
}

void AddMorePlacesInFirst(RunContext& ctx, int kind) {
  const int32_t s = CardKindSum(ctx, kind);
  AddWholePairForLevel(ctx, s);
  DrawDifferentPlacesUntil(ctx, s, LongerOperand::kA, ctx.CardNo % 2 == 0);
}

void AddEqualPlaces(RunContext& ctx, int kind) {
  AddWholePairForLevel(ctx, CardKindSum(ctx, kind));
  DrawEqualPlacesUntil(ctx, ctx.CardNo % 2 == 0);
}

void AddReducibleSum(RunContext& ctx, int kind) {
  AddWholePairForLevel(ctx, CardKindSum(ctx, kind));
  const PlacesPair pair = ReduciblePlaces(ctx, kReducibleThirdLevel);
  DrawReducibleUntil(ctx, pair.places, pair.sum_places, ctx.CardNo % 2 == 1);
}

void AddEqualLengthOperands(RunContext& ctx, int /*kind*/) {
  const EqualLengthRow row = EqualLengthRowFor(ctx);
  ctx.IntA = DrawFrom(ctx, row.a);
  ctx.IntB = DrawFrom(ctx, row.b);
  MakeFractionIntoB(ctx, ctx.IntB, row.b_places, row.b_places);
  MakeFraction(ctx, ctx.IntA, row.a_places, row.a_places);
  SwapOperandsAtRandom(ctx);
}

void AddSmallFractionsWithZeros(RunContext& ctx, int /*kind*/) {
  if (ctx.Level == 1) {
    switch (ctx.CardNo % 4) {
      case 1:
        MakeFractionIntoB(ctx, 0, 1, 1);
        MakeFraction(ctx, 0, 2, 1);
        break;
      case 2:
        HundredthsUntil(ctx, [](long double sum) { return sum < 0.095L; });
        break;
      case 3:
        HundredthsUntil(ctx, [](long double sum) { return sum > 0.105L; });
        break;
      default:
        HundredthsUntil(ctx, [](long double sum) { return 0.095L < sum && sum < 0.105L; });
        break;
    }
  } else {
    const int32_t u = ctx.Level == 2 ? 3 : 5;
    const int32_t k = u + (ctx.CardNo % 8 >= 6 || ctx.CardNo % 8 == 0 ? 1 : 0);
    switch (ctx.CardNo % 8) {
      case 1:
        ZerosThenDigits(ctx, u);
        break;
      case 2:
      case 6:
        ZerosBelowOrAbove(ctx, k, ScaledSum::kBelow);
        break;
      case 3:
      case 7:
        ZerosBelowOrAbove(ctx, k, ScaledSum::kAbove);
        break;
      case 4:
      case 0:
        ZerosSumToPowerOfTen(ctx, k);
        break;
      default:
        ZerosInShorter(ctx, u);
        break;
    }
  }
  SwapOperandsAtRandom(ctx);
}

}  // namespace dc
