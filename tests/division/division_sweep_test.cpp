// Every division kind of every action set over the whole card range at every level: every
// draw-again loop ends, no divisor is 0, every operand is a finite non-negative decimal and
// every answer is exactly the quotient of the two printed operands.
#include <gtest/gtest.h>

#include "support/sample.h"

namespace dc {
namespace {

TEST(DivisionSweep, EveryCardEveryLevelEveryDivisionKind) {
  test::SweepEveryCard({{5, 1, 12}, {6, 7, 12}, {7, 10, 12}});
}

}  // namespace
}  // namespace dc
