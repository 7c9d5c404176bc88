/*
 * Tests the addition building blocks: AddWholePair and AddWholePairHard, which draw two whole
 * parts for a pattern m and a position, and AdditionPair, which draws two decimal addends on given
 * whole parts. Each test reseeds the RunContext's generator over hundreds of seeds and checks
 * every draw. The operands are parsed from their printed text with test::Parse, so digits are
 * compared exactly rather than as doubles.
 */
#include "generators/addition/addition_blocks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/decimal/decimal_text.h"
#include "core/run/decimal_blocks.h"
#include "support/printed_number.h"

namespace dc {
namespace {

using test::Parse;
using test::Printed;

// The ranges of the two whole parts (before the random exchange) and the bound on their sum.
struct WholePairCase {
  int m;
  int example;
  int a_min, a_max, b_min, b_max;
  bool above;  // the sum is above `limit`, else below it
  int limit;
};

// For each case and each of 400 seeds, the pair must fit the two ranges in one order or the other
// and keep the bound on its sum. When the ranges of A and B differ, both orders must turn up,
// which shows that the exchange is random. With equal ranges the two orders cannot be told apart,
// so that check is skipped.
void CheckWholePairs(void (*draw)(RunContext&, int32_t), const std::vector<WholePairCase>& cases) {
  for (const WholePairCase& c : cases) {
    RunContext ctx;
    ctx.ExampleNo = c.example;
    bool exchanged = false;
    bool kept = false;
    for (int seed = 0; seed < 400; ++seed) {
      ctx.Rng.Seed(seed);
      draw(ctx, c.m);
      const auto in = [](int x, int lo, int hi) { return lo <= x && x <= hi; };
      const bool as_drawn = in(ctx.IntA, c.a_min, c.a_max) && in(ctx.IntB, c.b_min, c.b_max);
      const bool swapped = in(ctx.IntB, c.a_min, c.a_max) && in(ctx.IntA, c.b_min, c.b_max);
      ASSERT_TRUE(as_drawn || swapped)
          << "m " << c.m << " position " << c.example << ": " << ctx.IntA << ", " << ctx.IntB;
      const int sum = ctx.IntA + ctx.IntB;
      ASSERT_TRUE(c.above ? sum > c.limit : sum < c.limit)
          << "m " << c.m << " position " << c.example << ": " << ctx.IntA << ", " << ctx.IntB;
      // A pair that fits both orders, such as 5 and 7 when both ranges are 1..9, counts toward
      // neither flag.
      kept |= as_drawn && !swapped;
      exchanged |= swapped && !as_drawn;
    }
    if (c.a_min != c.b_min) {
      EXPECT_TRUE(exchanged && kept) << "m " << c.m << " position " << c.example;
    }
  }
}

TEST(AdditionBlocks, AddWholePairKeepsRangesAndBoundOfEveryPattern) {
  // Each row is {m, position, a_min, a_max, b_min, b_max, above, limit}. The first row asks for
  // two one-digit parts with a sum above 9.
  CheckWholePairs(AddWholePair, {
                                    {3, 1, 1, 9, 1, 9, true, 9},
                                    {6, 4, 1, 9, 1, 9, true, 9},
                                    {0, 2, 90, 99, 1, 9, true, 99},
                                    {0, 3, 10, 99, 10, 99, true, 99},
                                    {4, 1, 1, 9, 1, 9, false, 9},
                                    {4, 2, 10, 99, 10, 99, false, 99},
                                    {7, 12, 10, 99, 10, 99, false, 99},
                                    {5, 1, 1, 9, 10, 99, false, 99},
                                    {8, 6, 1, 9, 10, 99, false, 99},
                                });
}

TEST(AdditionBlocks, AddWholePairHardKeepsRangesAndBoundOfEveryPattern) {
  CheckWholePairs(AddWholePairHard, {
                                        {0, 1, 1, 9, 1, 9, true, 9},
                                        {3, 2, 10, 99, 10, 99, true, 99},
                                        {3, 3, 100, 999, 100, 999, true, 999},
                                        {6, 4, 1, 9, 90, 99, true, 99},
                                        {6, 5, 1, 9, 990, 999, true, 999},
                                        {9, 12, 10, 99, 900, 999, true, 999},
                                        {1, 7, 1, 9, 1, 9, false, 9},
                                        {1, 8, 10, 99, 10, 99, false, 99},
                                        {4, 9, 100, 999, 100, 999, false, 999},
                                        {2, 10, 1, 9, 10, 99, false, 99},
                                        {2, 11, 1, 9, 100, 999, false, 999},
                                        {5, 12, 10, 99, 100, 999, false, 999},
                                    });
}

// Both addends have `places` decimals on the given whole parts, and their fractions add up to a
// number with exactly `sum_places` decimals, never to exactly 1; both sides of 1 occur.
TEST(AdditionBlocks, AdditionPairFractionsAndTheirSumHaveTheirPlaces) {
  // Covers each count of places from 1 to 6, with each count of sum places up to that count.
  for (int places = 1; places <= 6; ++places) {
    for (int sum_places = 1; sum_places <= places; ++sum_places) {
      RunContext ctx;
      bool carried = false;
      bool not_carried = false;
      for (int seed = 0; seed < 300; ++seed) {
        ctx.Rng.Seed(seed);
        AdditionPair(ctx, 7, 0, places, sum_places);
        const Printed a = Parse(DecimalText(ctx.OperandA));
        const Printed b = Parse(DecimalText(ctx.OperandB));
        ASSERT_TRUE(a.valid && b.valid) << a.text << " " << b.text;
        ASSERT_EQ(a.whole, 7) << a.text;
        ASSERT_EQ(b.whole, 0) << b.text;
        ASSERT_EQ(a.Places(), places) << a.text;
        ASSERT_EQ(b.Places(), places) << b.text;
        // The unit is 10^places: OneThenZeros(n) is a one followed by n - 1 zeros.
        const int64_t unit = OneThenZeros(places + 1);
        // The two fractions in units of 10^-places. A's whole part is 7 and B's is 0, so only 7
        // units are taken off.
        const int64_t fractions = a.Scaled(places) - 7 * unit + b.Scaled(places);
        ASSERT_NE(fractions, unit) << a.text << " + " << b.text;
        // The sum has exactly sum_places decimals when the fractions divide by tail = 10^(places -
        // sum_places) but not by ten times that. Example: places 3, sum_places 1 gives tail 100,
        // so 1300 (a sum fraction of 1,3) passes and 1350 fails.
        int64_t tail = OneThenZeros(places - sum_places + 1);
        EXPECT_EQ(fractions % tail, 0) << a.text << " + " << b.text;
        EXPECT_NE(fractions % (tail * 10), 0) << a.text << " + " << b.text;
        (fractions > unit ? carried : not_carried) = true;
      }
      // Both sums above 1 and sums below 1 must occur for every pair of counts.
      EXPECT_TRUE(carried && not_carried) << places << " " << sum_places;
    }
  }
}

TEST(AdditionBlocks, AdditionPairKeepsWholePartsWhenAFractionBorrows) {
  // With a carry drawn as g >= 10^c the first addend is a - 1 + g / 10^c: its whole part is
  // still a, even for a = 0 (no negative operand).
  RunContext ctx;
  for (int seed = 0; seed < 500; ++seed) {
    ctx.Rng.Seed(seed);
    AdditionPair(ctx, 0, 0, 2, 1);
    ASSERT_GT(ctx.OperandA, 0.0);
    ASSERT_LT(ctx.OperandA, 1.0);
    ASSERT_GT(ctx.OperandB, 0.0);
    ASSERT_LT(ctx.OperandB, 1.0);
    const Printed a = Parse(DecimalText(ctx.OperandA));
    const Printed b = Parse(DecimalText(ctx.OperandB));
    ASSERT_EQ(a.Places(), 2);
    ASSERT_EQ(b.Places(), 2);
    // Both have two decimals and the sum must have exactly one. So the scaled sum ends in one zero
    // but not two, which also rules out a whole sum such as 1,00.
    const int64_t sum = a.Scaled(2) + b.Scaled(2);
    ASSERT_TRUE(sum % 10 == 0 && sum % 100 != 0) << a.text << b.text;
  }
}

// With one decimal each, the two tenths digits must never add to 10, since that would leave a
// whole sum.
TEST(AdditionBlocks, AdditionPairOnePlaceDigitsNeverSumToTen) {
  RunContext ctx;
  std::set<int64_t> sums;
  for (int seed = 0; seed < 500; ++seed) {
    ctx.Rng.Seed(seed);
    AdditionPair(ctx, 2, 5, 1, 1);
    const Printed a = Parse(DecimalText(ctx.OperandA));
    const Printed b = Parse(DecimalText(ctx.OperandB));
    ASSERT_EQ(a.whole, 2);
    ASSERT_EQ(b.whole, 5);
    ASSERT_EQ(a.Places(), 1);
    ASSERT_EQ(b.Places(), 1);
    // Taking off the whole parts (2 and 5, scaled by 10) leaves the sum of the two tenths digits.
    sums.insert(a.Scaled(1) - 20 + b.Scaled(1) - 50);
  }
  // Each digit lies in 1..9, so sums run from 2 to 18; both ends must be reached within 500 seeds
  // and 10 never.
  EXPECT_EQ(sums.count(10), 0u);
  EXPECT_EQ(*sums.begin(), 2);
  EXPECT_EQ(*sums.rbegin(), 18);
}

}  // namespace
}  // namespace dc
