#include "generators/multiplication/multiplication_blocks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/decimal_text.h"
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

}  // namespace
}  // namespace dc
