// Every addition kind of every action set over the whole card range at every level: every
// draw-again loop ends, every operand is a finite non-negative decimal and every answer is
// exactly the sum of the two printed operands.
#include <gtest/gtest.h>

#include "support/sample.h"

namespace dc {
namespace {

TEST(AdditionSweep, EveryCardEveryLevelEveryAdditionKind) {
  test::SweepEveryCard({{1, 1, 12}, {3, 1, 6}, {7, 1, 3}});
}

}  // namespace
}  // namespace dc
