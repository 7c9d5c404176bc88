// Every addition kind of every action set over the whole card range at every level: every
// draw-again loop ends, every operand is a finite non-negative decimal and every answer is
// exactly the sum of the two printed operands.
#include <gtest/gtest.h>

#include "addition_test_support.h"

namespace dc {
namespace {

using testing::Generate;
using testing::IsExactAddition;
using testing::Sample;

struct AdditionKinds {
  int action;
  int last_kind;
};

TEST(AdditionSweep, EveryCardEveryLevelEveryAdditionKind) {
  constexpr AdditionKinds kSets[] = {{1, 12}, {3, 6}, {7, 3}};
  RunContext ctx;
  for (const AdditionKinds& set : kSets) {
    for (int level = 1; level <= 3; ++level) {
      for (int card = 1; card <= 9999; ++card) {
        for (int kind = 1; kind <= set.last_kind; ++kind) {
          // Each position holds a whole block of 360 cards (every residue mod 5, 8 and 9) in
          // turn, so all pairs of card and position residues come up.
          const int example = (card / 360 + kind) % 12 + 1;
          const Sample s = Generate(ctx, set.action, kind, card, example, level);
          ASSERT_TRUE(IsExactAddition(s)) << s.Describe();
        }
      }
    }
  }
}

}  // namespace
}  // namespace dc
