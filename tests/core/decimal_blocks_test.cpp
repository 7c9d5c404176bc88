/*
 * Pins the numeric helpers behind decimal example generation: powers of ten, half-even rounding,
 * digit counts, random digit blocks, fractions with their complements to 1, per-level place counts
 * and the table of powers of 2 and 5. Randomised tests seed ctx.Rng, so each run sees the same
 * draws, and they read results back through DecimalText with its comma separator.
 */
#include "core/run/decimal_blocks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/decimal/decimal_text.h"

namespace dc {
namespace {

TEST(OneThenZeros, PowersOfTen) {
  // OneThenZeros(n) is 1 followed by n - 1 zeros, that is 10^(n-1).
  EXPECT_EQ(OneThenZeros(1), 1);
  EXPECT_EQ(OneThenZeros(7), 1000000);
  EXPECT_EQ(OneThenZeros(10), 1000000000);
}

TEST(RoundHalfEven, TiesGoToEvenNeighbour) {
  EXPECT_EQ(Round(0.5L), 0);
  EXPECT_EQ(Round(1.5L), 2);
  EXPECT_EQ(Round(2.5L), 2);
  EXPECT_EQ(Round(-2.5L), -2);
  EXPECT_EQ(Round(2.4999L), 2);
  // The long double just below 3200000 still rounds up to it. 1e15 + 0.5 is a tie that goes to the
  // even neighbour, 10^15.
  EXPECT_EQ(Round(3199999.9999999995L), 3200000);
  EXPECT_EQ(Round(1e15L + 0.5L), 1000000000000000LL);
}

TEST(DecimalLength, CountsDigits) {
  // Zero counts as one digit and the sign is ignored, so -999 has 3 digits.
  EXPECT_EQ(DecimalLength(0), 1);
  EXPECT_EQ(DecimalLength(9), 1);
  EXPECT_EQ(DecimalLength(10), 2);
  EXPECT_EQ(DecimalLength(-999), 3);
  EXPECT_EQ(DecimalLength(1000000000), 10);
}

TEST(RandomDigits, ZeroDigitsDrawsNothing) {
  RunContext a, b;
  a.Rng.Seed(7);
  b.Rng.Seed(7);
  EXPECT_EQ(RandomDigits(a, 0), 0);
  // Asking for zero digits returns 0 without consuming a draw, since a's next draw still matches
  // b's.
  EXPECT_EQ(a.Random(1000000), b.Random(1000000));
}

TEST(RandomDigits, FirstAndLastDigitsNeverZero) {
  RunContext ctx;
  ctx.Rng.Seed(1);
  std::set<int> one_digit;
  for (int i = 0; i < 2000; ++i) {
    const int one = RandomDigits(ctx, 1);
    EXPECT_GE(one, 1);
    EXPECT_LE(one, 9);
    one_digit.insert(one);
    const int two = RandomDigits(ctx, 2);
    // Two-digit values run from 11 to 99 with a nonzero last digit. Across 2000 draws, all nine
    // one-digit values must appear.
    EXPECT_GE(two, 11);
    EXPECT_LE(two, 99);
    EXPECT_NE(two % 10, 0);
    for (int n = 3; n <= 9; ++n) {
      const int value = RandomDigits(ctx, n);
      EXPECT_EQ(DecimalLength(value), n);
      EXPECT_NE(value % 10, 0);
    }
  }
  EXPECT_EQ(one_digit.size(), 9u);
}

TEST(MakeFraction, WholeWithTwoPlacesOneDigit) {
  RunContext ctx;
  ctx.Rng.Seed(3);
  std::set<std::string> seen;
  for (int i = 0; i < 500; ++i) {
    // This call uses whole part 3, 2 places and a 1-digit numerator, so A is 3,0d with d in 1..9.
    // The complement is 1 minus the fraction: 3,03 gives 0,97, and DigitCount is 2, the length of
    // 100 - 3 = 97.
    MakeFraction(ctx, 3, 2, 1);
    const std::string a = DecimalText(ctx.OperandA);
    ASSERT_EQ(a.size(), 4u) << a;
    EXPECT_EQ(a.substr(0, 3), "3,0");
    EXPECT_EQ(ctx.DigitCount, 2);
    EXPECT_EQ(DecimalText(ctx.Complement), "0,9" + std::to_string(10 - (a[3] - '0')));
    seen.insert(a);
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST(MakeFraction, TenthsAndTheirComplements) {
  RunContext ctx;
  ctx.Rng.Seed(4);
  for (int i = 0; i < 200; ++i) {
    MakeFraction(ctx, 0, 1, 1);
    // Tenths are recovered by rounding A × 10, so binary error in A cannot shift the count.
    const int tenths = static_cast<int>(Round(ctx.OperandA * 10.0L));
    EXPECT_GE(tenths, 1);
    EXPECT_LE(tenths, 9);
    EXPECT_EQ(DecimalText(ctx.OperandA), "0," + std::to_string(tenths));
    EXPECT_EQ(DecimalText(ctx.Complement), "0," + std::to_string(10 - tenths));
    EXPECT_EQ(ctx.DigitCount, 1);
  }
}

TEST(MakeFraction, DigitCountIsLengthOfComplementNumerator) {
  // Find a draw of c = 95 for two places: 100 - 95 = 5 has one digit.
  RunContext ctx;
  bool found = false;
  for (uint64_t seed = 0; seed < 5000 && !found; ++seed) {
    ctx.Rng.Seed(seed);
    MakeFraction(ctx, 0, 2, 2);
    if (DecimalText(ctx.OperandA) == "0,95") {
      found = true;
      EXPECT_EQ(ctx.DigitCount, 1);
      EXPECT_EQ(DecimalText(ctx.Complement), "0,05");
    }
  }
  EXPECT_TRUE(found);
}

TEST(MakeFraction, MoreDigitsThanPlacesGivesNegativeComplement) {
  RunContext ctx;
  ctx.Rng.Seed(5);
  // Five digits over 3 places makes A at least 10, so 1 minus the fraction goes negative.
  // DigitCount is the length of 1000 - c as std::to_string writes it, minus sign included: c =
  // 12345 gives -11345, which is 6 characters.
  MakeFraction(ctx, 0, 3, 5);
  EXPECT_GE(ctx.OperandA, 10.0);
  EXPECT_LT(ctx.Complement, 0.0);
  EXPECT_EQ(static_cast<size_t>(ctx.DigitCount),
            std::to_string(1000 - static_cast<int>(Round(ctx.OperandA * 1000.0L))).size());
}

TEST(NotPowerOfTen, OnlyPowersFromTenUpAreFalse) {
  // Only 10^1 and above count as powers of ten; 1 (10^0), 0 and negative values all count as not
  // powers.
  EXPECT_TRUE(NotPowerOfTen(1));
  EXPECT_TRUE(NotPowerOfTen(0));
  EXPECT_FALSE(NotPowerOfTen(10));
  EXPECT_FALSE(NotPowerOfTen(1000));
  EXPECT_FALSE(NotPowerOfTen(1000000000));
  EXPECT_TRUE(NotPowerOfTen(1001));
  EXPECT_TRUE(NotPowerOfTen(-10));
}

TEST(PlacesPatterns, ByLevelAndParityOfCard) {
  struct Case {
    int level, card, fixed, odd_first, even_first, odd_count, even_count;
  };
  // At level L, FixedPlaces is 2L - 1. On odd cards the odd-first value is 2L - 1 and the
  // even-first value is 2L; on even cards the two are swapped. LevelPlaces gives 2L - 1 for true
  // and 2L for false on either parity.
  const Case cases[] = {{1, 1, 1, 1, 2, 1, 2}, {1, 2, 1, 2, 1, 1, 2}, {2, 7, 3, 3, 4, 3, 4},
                        {2, 8, 3, 4, 3, 3, 4}, {3, 9, 5, 5, 6, 5, 6}, {3, 10, 5, 6, 5, 5, 6}};
  for (const auto& c : cases) {
    RunContext ctx;
    ctx.Level = c.level;
    ctx.CardNo = c.card;
    EXPECT_EQ(FixedPlaces(ctx), c.fixed);
    EXPECT_EQ(OddFirstPlaces(ctx), c.odd_first);
    EXPECT_EQ(EvenFirstPlaces(ctx), c.even_first);
    EXPECT_EQ(LevelPlaces(ctx, true), c.odd_count);
    EXPECT_EQ(LevelPlaces(ctx, false), c.even_count);
  }
}

TEST(PowersOfTwoThenFive, PowersBelowTenToTheN) {
  const PowersOfTwoAndFive one = PowersOfTwoThenFive(1);
  EXPECT_EQ(std::vector<int32_t>(one.values, one.values + one.count),
            (std::vector<int32_t>{2, 4, 8, 5}));
  const PowersOfTwoAndFive three = PowersOfTwoThenFive(3);
  EXPECT_EQ(std::vector<int32_t>(three.values, three.values + three.count),
            (std::vector<int32_t>{2, 4, 8, 16, 32, 64, 128, 256, 512, 5, 25, 125, 625}));
  const PowersOfTwoAndFive eight = PowersOfTwoThenFive(8);
  // For n = 8, the powers 2^1..2^26 give 26 values (2^27 passes 10^8) and 5^1..5^11 give 11, so 37
  // in all. Index 25 is 2^26 and index 36 is 5^11.
  EXPECT_EQ(eight.count, 37);
  EXPECT_EQ(eight.values[25], 67108864);
  EXPECT_EQ(eight.values[36], 48828125);
}

}  // namespace
}  // namespace dc
