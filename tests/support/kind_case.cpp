#include "support/kind_case.h"

namespace dc::test {

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

std::string KindCaseName(const ::testing::TestParamInfo<KindCase>& info) {
  return info.param.name;
}

void KindTest::CheckEveryExample() const {
  const KindCase& c = GetParam();
  RangeEnds ranges;
  ForEachExample(c.action, c.kind, kKindCards, c.check, &ranges);
  // A range drawn on few of these cards (one branch of a mixed set) has the rest of the card
  // numbers to reach its ends.
  if (!::testing::Test::HasFailure() && !ranges.BothEndsReached()) {
    ForEachExampleOfCards(c.action, c.kind, kKindCards + 1, 9999, c.check, &ranges);
  }
  if (!::testing::Test::HasFailure()) ranges.ExpectBothEndsReached();
}

}  // namespace dc::test
