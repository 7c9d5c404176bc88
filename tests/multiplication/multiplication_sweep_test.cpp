// Every multiplication kind of every action set over the whole card range at every level: every
// draw-again loop ends, every factor is a finite non-negative decimal and every answer is
// exactly the product of the two printed factors.
#include <gtest/gtest.h>

#include "support/sample.h"

namespace dc {
namespace {

TEST(MultiplicationSweep, EveryCardEveryLevelEveryMultiplicationKind) {
  test::SweepEveryCard({{4, 1, 12}, {6, 1, 6}, {7, 7, 9}});
}

}  // namespace
}  // namespace dc
