// Every subtraction kind of every action set over the whole card range at every level: every
// draw-again loop ends, every operand is a finite non-negative decimal and every answer is
// exactly the difference of the two printed operands (never negative).
#include <gtest/gtest.h>

#include "support/sample.h"

namespace dc {
namespace {

TEST(SubtractionSweep, EveryCardEveryLevelEverySubtractionKind) {
  test::SweepEveryCard({{2, 1, 12}, {3, 7, 12}, {7, 4, 6}});
}

}  // namespace
}  // namespace dc
