#include "generators/multiplication/multiplication_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/decimal/decimal_text.h"
#include "core/run/decimal_blocks.h"
#include "support/draw_replay.h"
#include "support/printed_number.h"

namespace dc {
namespace {

using Pair = std::pair<std::string, std::string>;

// Every pair a number of places can give, as printed.
struct ReciprocalCase {
  int places;
  std::set<Pair> pairs;
};

TEST(ReciprocalPair, GivesExactlyThePairsWithAProductOfOne) {
  const ReciprocalCase cases[] = {
      {1, {{"0,2", "5"}, {"0,5", "2"}}},
      {2, {{"0,02", "50"}, {"0,04", "25"}, {"0,05", "20"}, {"0,25", "4"}}},
      {3,
       {{"0,002", "500"},
        {"0,004", "250"},
        {"0,008", "125"},
        {"0,005", "200"},
        {"0,025", "40"},
        {"0,125", "8"}}},
      {4,
       {{"0,0002", "5000"},
        {"0,0004", "2500"},
        {"0,0008", "1250"},
        {"0,0016", "625"},
        {"0,0005", "2000"},
        {"0,0025", "400"},
        {"0,0125", "80"},
        {"0,0625", "16"}}},
      {5,
       {{"0,00016", "6250"},
        {"0,00032", "3125"},
        {"0,00025", "4000"},
        {"0,00125", "800"},
        {"0,00625", "160"},
        {"0,03125", "32"}}},
      {6, {{"0,000125", "8000"}, {"0,000625", "1600"}, {"0,003125", "320"}, {"0,015625", "64"}}},
  };
  for (const ReciprocalCase& c : cases) {
    std::map<Pair, int> seen;
    RunContext ctx;
    for (uint64_t seed = 0; seed < 600; ++seed) {
      ctx.Rng.Seed(seed);
      ReciprocalPair(ctx, c.places);
      const test::Printed a = test::Parse(DecimalText(ctx.OperandA));
      const test::Printed b = test::Parse(DecimalText(ctx.OperandB));
      ASSERT_TRUE(a.valid && b.valid && b.Places() == 0) << a.text << " x " << b.text;
      // The product of the printed numbers is exactly 1.
      EXPECT_EQ(a.ScaledWide(a.Places()) * b.whole, test::WidePowerOfTen(a.Places()))
          << a.text << " x " << b.text;
      ++seen[{a.text, b.text}];
    }
    std::set<Pair> kinds;
    for (const auto& [pair, count] : seen) {
      kinds.insert(pair);
      // Each accepted candidate is equally likely: 600 draws over at most 8 pairs.
      EXPECT_GT(count, 600 / static_cast<int>(c.pairs.size()) / 2) << pair.first;
    }
    EXPECT_EQ(kinds, c.pairs) << c.places << " places";
  }
}

// Places 8 has the longest list of candidates (26 powers of 2 and 11 of 5); every pair is
// still whole and exact.
TEST(ReciprocalPair, EightPlacesStaysExact) {
  RunContext ctx;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    ctx.Rng.Seed(seed);
    ReciprocalPair(ctx, 8);
    const test::Printed a = test::Parse(DecimalText(ctx.OperandA));
    const test::Printed b = test::Parse(DecimalText(ctx.OperandB));
    ASSERT_TRUE(a.valid && b.valid && b.Places() == 0 && b.whole < 10000);
    EXPECT_EQ(a.ScaledWide(8) * b.whole, test::WidePowerOfTen(8)) << a.text << " x " << b.text;
  }
}

// The list is drawn from until a candidate is accepted: each refused draw costs one draw.
TEST(ReciprocalPair, DrawsFromTheWholeListUntilACandidateIsAccepted) {
  // Places 1: the list is 2, 4, 8, 5; only 2 and 5 are accepted.
  constexpr int kList[] = {2, 4, 8, 5};
  for (uint64_t seed = 0; seed < 100; ++seed) {
    RunContext ctx;
    ctx.Rng.Seed(seed);
    RunContext replay = ctx;
    ReciprocalPair(ctx, 1);
    int r = 0;
    do {
      r = kList[replay.Random(4)];
    } while (r != 2 && r != 5);
    EXPECT_EQ(ctx.OperandB, 10 / r);
    EXPECT_EQ(ctx.Rng.NextWord(), replay.Rng.NextWord());
  }
}

// The class of a whole part: 0, one digit, whole tens, or two digits not ending in 0.
enum class WholeClass { kZero, kOneDigit, kTens, kTwoDigit, kOther };

WholeClass ClassOf(int32_t whole) {
  if (whole == 0) return WholeClass::kZero;
  if (whole >= 1 && whole <= 9) return WholeClass::kOneDigit;
  if (whole >= 10 && whole <= 90 && whole % 10 == 0) return WholeClass::kTens;
  if (whole >= 11 && whole <= 99) return WholeClass::kTwoDigit;
  return WholeClass::kOther;
}

TEST(WholePartPair, WalksThroughTheTenCombinationsInEitherOrder) {
  using enum WholeClass;
  constexpr std::pair<WholeClass, WholeClass> kRows[10] = {
      {kZero, kTens},     {kZero, kZero},     {kOneDigit, kOneDigit}, {kTwoDigit, kTwoDigit},
      {kTens, kTens},     {kZero, kOneDigit}, {kOneDigit, kTwoDigit}, {kTwoDigit, kTens},
      {kZero, kTwoDigit}, {kOneDigit, kTens}};
  for (int32_t x : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 131}) {
    const auto [first, second] = kRows[x % 10];
    std::set<std::pair<WholeClass, WholeClass>> orders;
    std::set<int32_t> values;
    RunContext ctx;
    for (uint64_t seed = 0; seed < 400; ++seed) {
      ctx.Rng.Seed(seed);
      WholePartPair(ctx, x);
      const std::pair<WholeClass, WholeClass> got{ClassOf(ctx.IntC), ClassOf(ctx.IntD)};
      ASSERT_TRUE(got == std::pair(first, second) || got == std::pair(second, first))
          << "x " << x << ": " << ctx.IntC << ", " << ctx.IntD;
      orders.insert(got);
      values.insert(ctx.IntC);
      values.insert(ctx.IntD);
    }
    // Both orders occur wherever the two classes differ.
    EXPECT_EQ(orders.size(), first == second ? 1u : 2u) << "x " << x;
    if (first == kTens || second == kTens) {
      EXPECT_TRUE(values.count(10) && values.count(90)) << "x " << x;
    }
    if (first == kTwoDigit || second == kTwoDigit) {
      EXPECT_TRUE(values.count(11) && values.count(99)) << "x " << x;
    }
  }
}

// The exchange is drawn even when both whole parts are 0; the first class is drawn before the
// second.
TEST(WholePartPair, DrawsFirstThenSecondThenTheExchange) {
  for (uint64_t seed = 0; seed < 50; ++seed) {
    RunContext ctx = test::Record(1, 1, 1, seed);
    RunContext replay = ctx;
    WholePartPair(ctx, 11);
    replay.Random(2);
    EXPECT_EQ(ctx.Rng.NextWord(), replay.Rng.NextWord()) << "seed " << seed;

    WholePartPair(ctx, 16);
    const int32_t one_digit = replay.Random(9) + 1;
    const int32_t two_digit = test::ReplayRandomDigits(replay, 2);
    const bool exchanged = replay.Random(2) == 1;
    EXPECT_EQ(ctx.IntC, exchanged ? two_digit : one_digit) << "seed " << seed;
    EXPECT_EQ(ctx.IntD, exchanged ? one_digit : two_digit) << "seed " << seed;
    EXPECT_EQ(ctx.Rng.NextWord(), replay.Rng.NextWord()) << "seed " << seed;
  }
}

// Every (a, b) that the generators pass.
constexpr std::pair<int, int> kUsedPairs[] = {
    {2, 2}, {1, 1}, {1, 2}, {4, 4}, {1, 4}, {3, 3}, {2, 4}, {2, 3}, {3, 4}, {1, 3},
    {1, 5}, {1, 6}, {5, 5}, {5, 6}, {2, 6}, {4, 5}, {3, 6}, {3, 5}, {4, 6}, {2, 5}};

struct PrintedPair {
  test::Printed a;
  test::Printed b;
};

PrintedPair RunIntegerProductPair(int card, int example, uint64_t seed, int a, int b) {
  RunContext ctx = test::Record(card, example, 1, seed);
  IntegerProductPair(ctx, a, b);
  return {test::Parse(DecimalText(ctx.OperandA)), test::Parse(DecimalText(ctx.OperandB))};
}

test::Wide ExactProductOf(const PrintedPair& pair) {
  return pair.a.ScaledWide(pair.a.Places()) * pair.b.ScaledWide(pair.b.Places());
}

// On card 13 at position 2 and on card 24 at position 1 the pair keeps the product 1; the
// second orientation is refused where it breaks the size bound.
TEST(IntegerProductPair, KeepsTheProductOneAtTheCardsPosition) {
  struct Case {
    int a;
    int b;
    std::set<std::pair<std::string, std::string>> pairs;
  };
  const Case cases[] = {
      {1, 1, {{"0,4", "2,5"}}},         {2, 3, {{"0,32", "3,125"}, {"0,032", "31,25"}}},
      {4, 6, {{"0,1024", "9,765625"}}}, {5, 6, {{"0,02048", "48,828125"}}},
      {1, 4, {{"3,2", "0,3125"}}},
  };
  for (const Case& c : cases) {
    std::set<std::pair<std::string, std::string>> seen;
    for (uint64_t seed = 0; seed < 100; ++seed) {
      for (const auto& [card, example] : {std::pair{13, 2}, std::pair{24, 1}}) {
        const PrintedPair pair = RunIntegerProductPair(card, example, seed, c.a, c.b);
        seen.insert({pair.a.text, pair.b.text});
      }
    }
    EXPECT_EQ(seen, c.pairs) << c.a << ", " << c.b;
  }
  for (const auto& [a, b] : kUsedPairs) {
    for (uint64_t seed = 0; seed < 20; ++seed) {
      const PrintedPair pair = RunIntegerProductPair(13, 2, seed, a, b);
      EXPECT_EQ(ExactProductOf(pair), test::WidePowerOfTen(pair.a.Places() + pair.b.Places()))
          << pair.a.text << " x " << pair.b.text;
    }
  }
}

// Elsewhere the multipliers make a whole product of at least 1; the factors keep a and b places
// (the numerator of one stays a power of 2 times a number not divisible by 5, the other's a
// power of 5 times an odd number).
TEST(IntegerProductPair, MultipliesUpToAWholeProduct) {
  for (const auto& [a, b] : kUsedPairs) {
    std::set<test::Wide> products;
    for (uint64_t seed = 0; seed < 300; ++seed) {
      const PrintedPair pair = RunIntegerProductPair(1, 5, seed, a, b);
      ASSERT_TRUE(pair.a.valid && pair.b.valid);
      const int places = pair.a.Places() + pair.b.Places();
      const test::Wide product = ExactProductOf(pair);
      ASSERT_EQ(product % test::WidePowerOfTen(places), 0) << pair.a.text << " x " << pair.b.text;
      products.insert(product / test::WidePowerOfTen(places));
      EXPECT_EQ(std::minmax(pair.a.Places(), pair.b.Places()), std::minmax(a, b))
          << pair.a.text << " x " << pair.b.text;
    }
    EXPECT_GE(*products.begin(), 1) << a << ", " << b;
    // The shorter pairs leave room for a two-digit multiplier.
    if (a + b <= 4) {
      EXPECT_GT(*products.rbegin(), 100) << a << ", " << b;
    }
  }
}

// The worked example: (1, 1) doubled, times 5 and times 23 gives 18,4 x 12,5 = 230.
TEST(IntegerProductPair, ReachesTheWorkedExample) {
  bool found = false;
  for (uint64_t seed = 0; seed < 5000 && !found; ++seed) {
    const PrintedPair pair = RunIntegerProductPair(1, 5, seed, 1, 1);
    found = pair.a.text == "18,4" && pair.b.text == "12,5";
  }
  EXPECT_TRUE(found);
}

TEST(HasZeroWhenLong, AsksForAZeroFromFourDigitsOn) {
  const std::pair<int32_t, bool> cases[] = {{7, true},      {999, true},     {1234, false},
                                            {1034, true},   {3057, true},    {98765, false},
                                            {908765, true}, {123456, false}, {120001, true}};
  for (const auto& [digits, expected] : cases) {
    EXPECT_EQ(HasZeroWhenLong(digits), expected) << digits;
  }
}

}  // namespace
}  // namespace dc
