/*
 * Checks the helpers the division generators build examples from. The random ones draw divisors
 * and common factors; the others cover printed-number measures, the rewrite of a divisor into a
 * negative power of ten, place counts, digit tests and the acceptance rules. Each test sets the
 * RunContext fields a helper reads (OperandA, OperandB, IntT, IntA, CardNo, Level, ExampleNo) and
 * then calls that one helper. Random helpers are run once per seed after reseeding ctx.Rng, so a
 * range of seeds stands for the whole draw. Printed values are read back through the test's Parse
 * of DecimalText, so only the printed digits are judged.
 */
#include "generators/division/division_blocks.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>

#include "core/decimal/decimal_text.h"
#include "core/run/example.h"
#include "support/middle_zero.h"
#include "support/printed_number.h"

namespace dc {
namespace {

// Strips every factor of base and checks that 1 is left. For example, 16 in base 2 goes 8, 4, 2, 1
// and is true, while 20 stops at 5 and is false. Values below base, 1 and 0 among them, are
// refused first, so base^0 never counts.
bool IsPowerOf(int64_t x, int64_t base) {
  if (x < base) return false;
  while (x % base == 0) x /= base;
  return x == 1;
}

// Every divisor of n places: a power of 2 or of 5 below 10^n over 10^n, all of them drawn.
TEST(MakeFiniteDivisor, DrawsEveryPowerOfTwoAndFiveBelowTheScale) {
  struct Case {
    int places;
    size_t candidates;
  };
  // The counts are the powers of 2 and of 5 below 10^places. For 2 places: 2..64 gives 6, and 5,
  // 25 give 2, so 8. For 3 places: 9 powers of 2 plus 5, 25, 125, 625 gives 13.
  for (const Case c : {Case{1, 4}, {2, 8}, {3, 13}, {4, 18}, {5, 23}, {6, 27}}) {
    std::map<std::string, int> seen;
    RunContext ctx;
    // Reseeding before every call makes each of the 1500 draws the first draw after its seed.
    for (uint64_t seed = 0; seed < 1500; ++seed) {
      ctx.Rng.Seed(seed);
      MakeFiniteDivisor(ctx, c.places);
      const test::Printed b = test::Parse(DecimalText(ctx.OperandB));
      ASSERT_TRUE(b.valid && b.whole == 0 && b.Places() == c.places) << b.text;
      // Scaled gives the printed digits as an integer, so "0,08" at 2 places gives 8, and "0,25"
      // gives 25, which is 5^2.
      const int64_t digits = b.Scaled(c.places);
      EXPECT_TRUE(IsPowerOf(digits, 2) || IsPowerOf(digits, 5)) << b.text;
      ++seen[b.text];
    }
    EXPECT_EQ(seen.size(), c.candidates) << c.places << " places";
    // With 4 candidates over 1500 draws the mean is 375; the bound of 300 checks that no candidate
    // is starved.
    if (c.places == 1) {
      // 0,2 0,4 0,8 0,5, each a quarter of the draws.
      for (const auto& [text, count] : seen) EXPECT_GT(count, 300) << text;
    }
  }
}

// The measures read the printed text: binary noise of a stored value is not counted.
TEST(PrintedMeasures, PlacesLengthAndWholenessOfThePrintedText) {
  struct Case {
    double x;
    int places;
    int length;
  };
  // Each case is {value, places, length}, and length counts the comma. For example, 12.5 prints
  // "12,5" with 1 place and length 4, and 0.1 + 0.2 is measured as "0,3" with 1 place and length
  // 3.
  const Case cases[] = {
      {0.078125, 6, 8}, {12.5, 1, 4},      {40, 0, 2},       {0.625, 3, 5},
      {12.8, 1, 4},     {0.1 + 0.2, 1, 3}, {1953.125, 3, 8}, {3 * 0.99999999999999989, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlacesOf(c.x), c.places) << c.x;
    EXPECT_EQ(TextLengthOf(c.x), c.length) << c.x;
    // IsWholeText must agree with a count of zero printed places.
    EXPECT_EQ(IsWholeText(c.x), c.places == 0) << c.x;
  }
}

TEST(ToNegativePower, KeepsTheQuotientWithTheReciprocalPowerAsDivisor) {
  struct Case {
    double a, b;
    const char *new_a, *new_b, *answer;
  };
  // The quotient is kept: 7 : 1000 becomes 0,007 : 0,001, which is still 7. A divisor of 10
  // becomes 0,1, and the dividend shrinks by the same factor.
  const Case cases[] = {
      {7, 1000, "0,007", "0,001", "7"},
      {23.45, 100, "0,2345", "0,01", "23,45"},
      {9990, 1000000, "0,00999", "0,000001", "9990"},
      {0.00003, 10, "0,000003", "0,1", "0,00003"},
  };
  for (const Case& c : cases) {
    RunContext ctx;
    ctx.OperandA = c.a;
    ctx.OperandB = c.b;
    ToNegativePower(ctx);
    // The answer is only computed by CloseExample, so it is read after that call.
    CloseExample(ctx, 5, 12);
    EXPECT_EQ(DecimalText(ctx.OperandA), c.new_a);
    EXPECT_EQ(DecimalText(ctx.OperandB), c.new_b);
    EXPECT_EQ(DecimalText(ctx.Answer), c.answer);
  }
}

TEST(PlaceCounts, RaiseToEvenAndPositionPlaces) {
  // Odd counts go up to the next even one and even counts stay, so 3 gives 4 and 4 gives 4.
  const int raised[][2] = {{1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 6}, {6, 6}};
  for (const auto& [before, after] : raised) {
    RunContext ctx;
    ctx.IntT = before;
    RaiseToEven(ctx);
    EXPECT_EQ(ctx.IntT, after) << before;
  }
  // Level, position, places.
  const int positions[][3] = {{1, 1, 1}, {1, 12, 1}, {2, 6, 2}, {2, 7, 3}, {3, 1, 4}, {3, 12, 5}};
  for (const auto& [level, position, places] : positions) {
    RunContext ctx;
    ctx.Level = level;
    ctx.ExampleNo = position;
    EXPECT_EQ(PositionPlaces(ctx), places) << level << "/" << position;
  }
}

TEST(DigitTests, OverflowZerosAndTrailingZeros) {
  // For 99999999 the verdict turns between the factors 20 and 21, and the product 1 × 2147483646
  // is not flagged.
  EXPECT_TRUE(ProductMayOverflow(99999999, 21));
  EXPECT_FALSE(ProductMayOverflow(99999999, 20));
  EXPECT_FALSE(ProductMayOverflow(1, 2147483646));
  EXPECT_TRUE(ContainsZeroDigit(405));
  EXPECT_FALSE(ContainsZeroDigit(4155));
  // The zeros must touch: 100027 has "00", while the zeros in 10207 are apart.
  EXPECT_TRUE(ContainsTwoAdjacentZeros(100027));
  EXPECT_FALSE(ContainsTwoAdjacentZeros(10207));
  EXPECT_TRUE(EndsInExactlyOneZero(270));
  EXPECT_FALSE(EndsInExactlyOneZero(2700));
  EXPECT_FALSE(EndsInExactlyOneZero(27));
  EXPECT_TRUE(EndsInTwoZeros(2700));
  EXPECT_FALSE(EndsInTwoZeros(270));
}

TEST(AcceptanceRules, DividendPlaceRule) {
  struct Case {
    int s;
    int64_t p;
    bool accepted;
  };
  // Each case is {s, p, accepted}. At s = 2, 270 passes while 27 and 2700 fail. At s = 3, both
  // 2700 and 27000 pass while 270 fails. At s = 4, 27000 fails.
  const Case cases[] = {
      {1, 135, true},   {1, 130, false}, {0, 7, true},     {2, 270, true},  {2, 27, false},
      {2, 2700, false}, {3, 2700, true}, {3, 27000, true}, {3, 270, false}, {4, 27000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DividendPlaceRule(c.s, c.p), c.accepted) << c.s << " " << c.p;
}

TEST(AcceptanceRules, WholeQuotientRule) {
  struct Case {
    int places;
    int card;
    int64_t p;
    bool accepted;
  };
  const Case cases[] = {
      {1, 4, 135, true},  {1, 4, 270, false}, {3, 3, 135, true},
      {3, 3, 270, false}, {3, 7, 360, true},  {3, 7, 225, false},
  };
  for (const Case& c : cases) {
    RunContext ctx;
    // IntT holds the number of places.
    ctx.IntT = c.places;
    ctx.CardNo = c.card;
    // The same kind of number gets opposite verdicts on different cards: with 3 places, 270 fails
    // on card 3 but 360 passes on card 7, where 225 fails.
    EXPECT_EQ(WholeQuotientRule(ctx, c.p), c.accepted) << c.places << " " << c.card << " " << c.p;
  }
}

TEST(AcceptanceRules, MiddleZeroRuleOnTheZeroCardsFromThreePlaces) {
  struct Case {
    ZeroCards cards;
    int card;
    int places;
    int digits;
    bool accepted;
  };
  const Case cases[] = {
      {ZeroCards::kUpperHalf, 12, 3, 2835, false}, {ZeroCards::kUpperHalf, 12, 3, 405, true},
      {ZeroCards::kUpperHalf, 11, 3, 2835, true},  {ZeroCards::kUpperHalf, 12, 2, 2835, true},
      {ZeroCards::kLowerHalf, 3, 3, 1031, true},   {ZeroCards::kLowerHalf, 3, 3, 77, false},
      {ZeroCards::kLowerHalf, 4, 5, 77, true},
  };
  for (const Case& c : cases) {
    RunContext ctx;
    ctx.CardNo = c.card;
    ctx.IntT = c.places;
    // IntA holds the digits under test. The rule refuses only on a zero card with at least 3
    // places: at 2 places, or on card 11 of the upper half, 2835 passes.
    ctx.IntA = c.digits;
    EXPECT_EQ(MiddleZeroRule(ctx, c.cards), c.accepted) << c.card << " " << c.digits;
  }
}

// On the divisors it is used with (products of twos and fives), the rule means lowest terms.
TEST(AcceptanceRules, CoprimeRuleIsLowestTermsForDivisorsOfPowersOfTen) {
  for (int a :
       {2, 4, 5, 8, 16, 20, 25, 32, 40, 50, 64, 80, 125, 160, 200, 250, 320, 400, 500, 625, 800}) {
    for (int b = 1; b < a; ++b) {
      // For example, with a = 20, b = 4 shares the factor 4 and is refused, while b = 3 is
      // accepted.
      EXPECT_EQ(CoprimeRule(a, b), std::gcd(a, b) == 1) << b << " / " << a;
    }
  }
}

TEST(DrawCommonFactor, IsThreeSevenOrNine) {
  std::set<int> seen;
  RunContext ctx;
  for (uint64_t seed = 0; seed < 100; ++seed) {
    ctx.Rng.Seed(seed);
    seen.insert(DrawCommonFactor(ctx));
  }
  // Over 100 seeds the draws must hit all three of 3, 7 and 9, and nothing else.
  EXPECT_EQ(seen, (std::set<int>{3, 7, 9}));
}

TEST(MiddleZero, ReadsTheDigitsBetweenTheFirstAndLastNonZero) {
  for (const char* text : {"0,405", "1,005", "0,0305", "10,1", "2,03"}) {
    // A zero between the first and last non-zero digit counts, with the comma ignored, so "10,1"
    // has one.
    EXPECT_TRUE(test::HasMiddleZero(test::Parse(text))) << text;
  }
  for (const char* text : {"0,05", "120", "0,45", "0", "1000", "0,0001"}) {
    // Leading zeros as in "0,05" and trailing zeros as in "1000" do not count.
    EXPECT_FALSE(test::HasMiddleZero(test::Parse(text))) << text;
  }
}

}  // namespace
}  // namespace dc
