#include "core/series/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace dc {
namespace {

TEST(RandomSource, SameSeedSameDraws) {
  RandomSource a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Random(1000);
    EXPECT_EQ(x, b.Random(1000));
    differs = differs || x != c.Random(1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomSource, DrawsArePinnedForAGivenSeed) {
  // The whole sequence is integer arithmetic: these values hold on every platform, so a
  // seed printed on one machine reproduces the same cards on another.
  RandomSource source(42);
  std::vector<int> draws;
  for (int n : {2, 3, 10, 12, 100, 1000, 90000, 2147483647}) draws.push_back(source.Random(n));
  const std::vector<int> expected = {0, 1, 6, 11, 99, 769, 64733, 1825379232};
  EXPECT_EQ(draws, expected);
}

TEST(RandomSource, RangeAndRoughUniformity) {
  RandomSource source(9);
  std::array<int, 12> counts{};
  const int draws = 120000;
  for (int i = 0; i < draws; ++i) {
    const int x = source.Random(12);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 12);
    ++counts[static_cast<size_t>(x)];
  }
  for (int count : counts) {
    EXPECT_GT(count, draws / 12 * 9 / 10);
    EXPECT_LT(count, draws / 12 * 11 / 10);
  }
}

TEST(RandomSource, DegenerateRangesGiveZeroAndStillDraw) {
  RandomSource a(5), b(5);
  EXPECT_EQ(a.Random(1), 0);
  EXPECT_EQ(a.Random(0), 0);
  b.NextWord();
  b.NextWord();
  EXPECT_EQ(a.NextWord(), b.NextWord());
}

}  // namespace
}  // namespace dc
