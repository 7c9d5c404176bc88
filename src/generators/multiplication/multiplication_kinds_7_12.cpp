// Multiplication set, kinds 7 to 12: products that lose decimals to trailing zeros, whole
// products, and products with negative and positive powers of ten.
#include "core/run/decimal_blocks.h"
#include "core/run/example.h"
#include "generators/multiplication/multiplication_blocks.h"
#include "generators/multiplication/multiplication_generators.h"
#include "generators/multiplication/multiplication_recipes.h"

namespace dc {
namespace {

// What a reducible row asks of its two fractions. Levels 1 and 2 test the digits of the product
// written with pa + pb decimals; level 3 tests the digit strings of the factors: pair(x, y)
// holds when one is divisible by x and the other by y.
enum class ReducibleTest {
  // The enumerators map onto two branches of ReducibleTestHolds: the first three test the scaled
  // product, and the last two test the scaled factors.
  kEndsInZero,                // the product ends in 0 and is not whole
  kEndsInTwoZeros,            // ... in 00 and is not whole
  kEndsInTwoZerosMaybeWhole,  // ... in 00; a whole product may pass
  kPairFourTwentyFive,        // pair(4, 25)
  kPairByParity,              // pair(2, 5) for an odd ExampleNo, pair(4, 25) for an even one
};

// The fractions of a row, a / 10^pa and b / 10^pb, and the test they must pass.
struct ReducibleRow {
  NumeratorDraw a;
  int32_t pa;
  NumeratorDraw b;
  int32_t pb;
  ReducibleTest test;
};

using N = NumeratorDraw;

using enum ReducibleTest;

constexpr ReducibleRow kFirstLevelRows[3] = {
    {N::Digits(2), 2, N::DigitsLessPosition(2), 2, kEndsInTwoZeros},
    {N::TwoToNine(), 1, N::TwoToNine(), 1, kEndsInZero},
    {N::TwoToNine(), 1, N::DigitsLessPosition(2), 2, kEndsInZero},
};

constexpr ReducibleRow kSecondLevelRows[6] = {
    {N::DigitsLessPosition(4), 4, N::Digits(2), 2, kEndsInTwoZerosMaybeWhole},
    {N::DigitsLessPosition(3), 3, N::TwoToNine(), 1, kEndsInZero},
    {N::DigitsLessPosition(4), 4, N::TwoToNine(), 1, kEndsInZero},
    {N::DigitsLessPosition(3), 3, N::DigitsByPositionBlock(1, 7), 2, kEndsInZero},
    {N::DigitsLessPosition(2), 2, N::DigitsByPositionBlock(1, 7), 2, kEndsInZero},
    {N::DigitsLessPosition(3), 3, N::DigitsByPositionBlock(2, 7), 3, kEndsInTwoZerosMaybeWhole},
};

constexpr ReducibleRow kThirdLevelRows[6] = {
    {N::DigitsLessPosition(5), 5, N::DigitsByPositionBlock(2, 7), 3, kPairFourTwentyFive},
    {N::DigitsLessPosition(5), 5, N::Digits(2), 2, kPairByParity},
    {N::DigitsLessPosition(6), 6, N::TwoToNine(), 1, kPairByParity},
    {N::DigitsLessPosition(4), 4, N::DigitsByPositionBlock(2, 5), 4, kPairFourTwentyFive},
    {N::DigitsLessPosition(6), 6, N::Digits(2), 2, kPairFourTwentyFive},
    {N::DigitsLessPosition(4), 4, N::DigitsByPositionBlock(2, 7), 3, kPairByParity},
};

bool ReducibleTestHolds(const RunContext& ctx, const ReducibleRow& row) {
  // Example: 0,4 times 0,5 with pa = pb = 1 scales to 20 with places 2. 20 % 10 == 0 and 20 % 100
  // != 0, so kEndsInZero holds. The operands already include the whole parts.
  const int32_t places = row.pa + row.pb;
  switch (row.test) {
    case kEndsInZero:
    case kEndsInTwoZeros:
    case kEndsInTwoZerosMaybeWhole: {
      const int64_t product = ScaledProduct(ctx, places);
      const bool whole = product % OneThenZeros(places + 1) == 0;
      const int64_t unit = row.test == kEndsInZero ? 10 : 100;
      return product % unit == 0 && (row.test == kEndsInTwoZerosMaybeWhole || !whole);
    }
    case kPairFourTwentyFive:
    case kPairByParity:
      break;
  }
  // The cheap test first: rounding is the costly part of a pass, and most passes fail here.
  if (!HasZeroWhenLong(ctx.IntA)) return false;
  // kPairByParity takes pair(4, 25) on even ExampleNo and pair(2, 5) on odd.
  const bool four_twenty_five = row.test == kPairFourTwentyFive || ctx.ExampleNo % 2 == 0;
  const int64_t x = four_twenty_five ? 4 : 2;
  const int64_t y = four_twenty_five ? 25 : 5;
  // These are the factors written as whole numbers, whole parts included. Example: 0,12 gives 12,
  // which is divisible by 4; 0,75 gives 75, which is divisible by 25, so the pair holds.
  const int64_t a = Round(PowerOfTen(row.pa) * ctx.OperandA);
  // If a has neither divisor, the pair cannot hold, so rounding OperandB is skipped.
  if (a % x != 0 && a % y != 0) return false;
  const int64_t b = Round(PowerOfTen(row.pb) * ctx.OperandB);
  return (a % x == 0 && b % y == 0) || (a % y == 0 && b % x == 0);
}

const ReducibleRow& ReducibleRowOf(int32_t level, int32_t row) {
  // Nothing checks bounds: row must be below 3 on level 1 and below 6 on levels 2 and 3. Any level
  // other than 1 or 2 reads the third table.
  if (level == 1) return kFirstLevelRows[row];
  return level == 2 ? kSecondLevelRows[row] : kThirdLevelRows[row];
}

struct FactorPlaces {
  int32_t a;
  int32_t b;
};

}  // namespace

void ReducibleCase(RunContext& ctx, int32_t level, int32_t row, int32_t s) {
  const ReducibleRow& r = ReducibleRowOf(level, row);
  // Numerators and whole parts are redrawn together on each pass, because the product tests of
  // levels 1 and 2 depend on the whole parts.
  do {
    ctx.IntA = DrawNumerator(ctx, r.a);
    ctx.IntB = DrawNumerator(ctx, r.b);
    ctx.OperandA = OverPowerOfTen(ctx.IntA, r.pa);
    ctx.OperandB = OverPowerOfTen(ctx.IntB, r.pb);
    WholePartPair(ctx, s);
    AddWholeParts(ctx, ctx.IntC, ctx.IntD);
  } while (!ReducibleTestHolds(ctx, r));
}

void IntegerProductFactors(RunContext& ctx, int32_t x) {
  static constexpr FactorPlaces kFirstLevel[3] = {{2, 2}, {1, 1}, {1, 2}};
  static constexpr FactorPlaces kSecondLevel[7] = {{4, 4}, {1, 4}, {3, 3}, {2, 4},
                                                   {2, 3}, {3, 4}, {1, 3}};
  // Row 2 is (5, 5) or (5, 6) by a draw.
  static constexpr FactorPlaces kThirdLevel[9] = {{1, 5}, {1, 6}, {5, 5}, {2, 6}, {4, 5},
                                                  {3, 6}, {3, 5}, {4, 6}, {2, 5}};
  FactorPlaces places{};
  if (ctx.Level == 1) {
    places = ByResidue(kFirstLevel, x);
  } else if (ctx.Level == 2) {
    places = ByResidue(kSecondLevel, x);
  } else if (x % 9 == 2) {
    // This draw replaces the table's row 2, whose stored entry is unused.
    places = ctx.Random(2) == 1 ? FactorPlaces{5, 5} : FactorPlaces{5, 6};
  } else {
    places = ByResidue(kThirdLevel, x);
  }
  IntegerProductPair(ctx, places.a, places.b);
}

void NegativePowerFactors(RunContext& ctx, int32_t q) {
  ctx.IntT = FixedPlaces(ctx);
  const int32_t p = ctx.IntT;
  const int32_t e = ctx.ExampleNo;
  const int32_t card_and_position = e + ctx.CardNo;
  switch (q) {
    case 0:
    case 2: {
      // IntA is a number of digits between 1 and p. IntB is p - IntA or one more, and a 0 is
      // redrawn, so the product has p or p + 1 decimals. Example: p 3, ExampleNo 1 gives IntA 2
      // and IntB 1 or 2, as in 0,47 times 0,1.
      ctx.IntA = p - e % p;
      do {
        ctx.IntB = ctx.Random(2) + p - ctx.IntA;
      } while (ctx.IntB <= 0);
      ctx.OperandA = OverPowerOfTen(RandomDigits(ctx, ctx.IntA), ctx.IntA);
      ctx.OperandB = OverPowerOfTen(1, ctx.IntB);
      if (q == 0) {
        // Only q == 0 gets a whole part: 3 - ExampleNo mod 3 digits on level 1, otherwise 1 to 3
        // digits.
        const int32_t whole_digits = ctx.Level == 1 ? 3 - e % 3 : DrawFrom(ctx, {1, 3});
        AddWholeParts(ctx, RandomDigits(ctx, whole_digits), 0);
      }
      return;
    }
    case 1:
      // IntA is 10^(p+1) or 10^p by the card and position, and the factor is its reciprocal. Whole
      // numbers equal to 1 are redrawn.
      ctx.IntA = OneThenZeros(card_and_position % 6 <= 2 ? p + 2 : p + 1);
      do {
        ctx.IntB = RandomDigits(ctx, 3 - e % 3);
      } while (ctx.IntB == 1);
      ctx.OperandA = ctx.IntB;
      ctx.OperandB = static_cast<double>(1.0L / ctx.IntA);
      return;
    default:
      ctx.IntA = OneThenZeros(card_and_position % 8 <= 3 ? p + 2 : p + 1);
      ctx.IntB = card_and_position % 2 == 0 ? RandomDigits(ctx, 2) : DrawFrom(ctx, {2, 9});
      // Here IntB times 10 or IntB times 100 forms the whole tens or hundreds.
      ctx.OperandA = (card_and_position % 4 <= 1 ? 10 : 100) * ctx.IntB;
      ctx.OperandB = static_cast<double>(1.0L / ctx.IntA);
      return;
  }
}

void PositivePowerFactors(RunContext& ctx, int32_t z) {
  const int32_t e = ctx.ExampleNo;
  if (ctx.Level == 1) {
    switch (z) {
      case 0:
        ctx.OperandA = OverPowerOfTen(RandomDigits(ctx, 2), 2);
        ctx.OperandB = 10;
        return;
      case 2:
        ctx.OperandA = OverPowerOfTen(DrawFrom(ctx, {2, 9}), 2);
        ctx.OperandB = 10;
        return;
      default:
        // For z 1 and 3 the fraction is IntB over 10 or 100. With z 1 it is multiplied by that
        // same power, giving the whole number IntB; with z 3 it is multiplied by 100 or 1000 more.
        ctx.IntT = e % 3 == 1 ? 10 : 100;
        ctx.IntB = e % 3 == 0 ? RandomDigits(ctx, 2) : DrawFrom(ctx, {2, 9});
        ctx.OperandA = static_cast<double>(static_cast<long double>(ctx.IntB) / ctx.IntT);
        ctx.OperandB = z == 1 ? ctx.IntT : ctx.IntT * OneThenZeros(DrawFrom(ctx, {2, 3}));
        return;
    }
  }
  // p, the decimals of OperandA, is 3 on level 2 and 5 on level 3, plus 1 on odd ExampleNo.
  ctx.IntT = (ctx.Level == 2 ? 3 : 5) + (e % 2 == 1 ? 1 : 0);
  const int32_t p = ctx.IntT;
  for (;;) {
    // IntB is the digit count of IntA: 1..p-1, or 2..p when z is 3.
    ctx.IntB = ctx.Random(p - 1) + (z == 3 ? 2 : 1);
    ctx.IntA = RandomDigits(ctx, ctx.IntB);
    ctx.OperandA = OverPowerOfTen(ctx.IntA, p);
    int32_t power = p;
    switch (z) {
      case 0:
        // The power exceeds the decimals, so the product is whole and ends in zeros.
        power = p + 1 + ctx.Random(2);
        break;
      case 1:
        // power is at most p - IntB, so the product stays below 1. Example: p 4, 37 gives 0,0037,
        // which times 100 is 0,37.
        power = 1 + ctx.Random(p - ctx.IntB);
        break;
      case 3:
        power = 1 + ctx.Random(p - 1);
        break;
      default:
        break;
    }
    ctx.OperandB = OneThenZeros(power + 1);
    // With z 3 the loop exits only on a product above 1; in the other cases it refuses IntA == 1.
    if (z == 3 ? static_cast<long double>(ctx.OperandA) * ctx.OperandB > 1.0L : ctx.IntA != 1) {
      return;
    }
  }
}

void ReducibleFractionFactors(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  // The modulus matches the table size of the level: 3 rows on level 1, 6 otherwise.
  ReducibleCase(ctx, ctx.Level, ctx.Level == 1 ? s % 3 : s % 6, s);
  SwapOperandsAtRandom(ctx);
}

void MultiplyToWholeProduct(RunContext& ctx, int kind) {
  IntegerProductFactors(ctx, ctx.CardNo + kind);
  SwapOperandsAtRandom(ctx);
}

void MultiplyByNegativePowerOfTen(RunContext& ctx, int /*kind*/) {
  NegativePowerFactors(ctx, ctx.CardNo % 4);
  SwapOperandsAtRandom(ctx);
}

void MultiplyByPositivePowerOfTen(RunContext& ctx, int kind) {
  PositivePowerFactors(ctx, (ctx.CardNo + kind) % 4);
  // Only kind 12 gives OperandA a whole part; the other kinds keep it below 1.
  if (kind == 12) GiveFractionWholePart(ctx);
  SwapOperandsAtRandom(ctx);
}

}  // namespace dc
