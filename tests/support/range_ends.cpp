/*
 * Keeps for each range name its declared ends and the lowest and highest values seen.
 * ExpectInRange checks a value and records it under a name that includes the level. The two End
 * methods compare what was seen against the ends.
 */
#include "support/range_ends.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/sample.h"

namespace dc::test {

void RangeEnds::Add(const std::string& what, int64_t value, int64_t low, int64_t high) {
  // The first value under a name sets its ends and its min and max; later calls keep those ends
  // and only widen min and max.
  auto [it, added] = seen_.try_emplace(what, Seen{low, high, value, value});
  Seen& seen = it->second;
  EXPECT_TRUE(seen.low == low && seen.high == high) << what << ": two ranges under one name";
  seen.min = std::min(seen.min, value);
  seen.max = std::max(seen.max, value);
}

bool RangeEnds::BothEndsReached() const {
  return std::all_of(seen_.begin(), seen_.end(), [](const auto& entry) {
    // With nothing recorded, all_of answers true.
    return entry.second.min == entry.second.low && entry.second.max == entry.second.high;
  });
}

void RangeEnds::ExpectBothEndsReached() const {
  for (const auto& [what, seen] : seen_) {
    EXPECT_EQ(seen.min, seen.low) << what << ": lowest value drawn";
    EXPECT_EQ(seen.max, seen.high) << what << ": highest value drawn";
  }
}

void ExpectInRange(const Sample& s, const std::string& what, int64_t value, int64_t low,
                   int64_t high) {
  EXPECT_TRUE(value >= low && value <= high)
      << what << " " << value << " outside " << low << ".." << high << ": " << s.Describe();
  if (s.ranges != nullptr)
    s.ranges->Add("level " + std::to_string(s.level) + ", " + what, value, low, high);
}

}  // namespace dc::test
