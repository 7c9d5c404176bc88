#include "generators/dispatch_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dc {
namespace {

// The operations whose generators are all written: every cell of the table that belongs to
// one of them must name a generator. Extend the list when an operation is finished.
constexpr Operation kFinishedOperations[] = {Operation::kAdd, Operation::kSubtract,
                                             Operation::kMultiply, Operation::kDivide};

bool IsFinished(Operation operation) {
  return std::find(std::begin(kFinishedOperations), std::end(kFinishedOperations), operation) !=
         std::end(kFinishedOperations);
}

TEST(DispatchTable, EveryCellOfAFinishedOperationHasAGenerator) {
  for (int action = 1; action <= 7; ++action) {
    for (int kind = 1; kind <= 12; ++kind) {
      if (!IsFinished(OperationOf(action, kind))) continue;
      EXPECT_NE(GeneratorFor(action, kind), nullptr) << "set " << action << " kind " << kind;
    }
  }
}

TEST(DispatchTable, NoGeneratorOutsideTheTable) {
  for (const auto& [action, kind] : {std::pair{0, 1}, {8, 1}, {1, 0}, {1, 13}, {-1, -1}}) {
    EXPECT_EQ(GeneratorFor(action, kind), nullptr) << action << "/" << kind;
  }
}

RunContext WithOperands(double a, double b) {
  RunContext ctx;
  ctx.OperandA = a;
  ctx.OperandB = b;
  return ctx;
}

TEST(MakeExample, ActionOutsideRangeLeavesRecordUnchanged) {
  for (int action : {0, 8, -1}) {
    RunContext ctx = WithOperands(1.5, 2.5);
    ctx.SignText = "x";
    ctx.Answer = 42;
    MakeExample(ctx, action, 1);
    EXPECT_EQ(ctx.OperandA, 1.5);
    EXPECT_EQ(ctx.OperandB, 2.5);
    EXPECT_EQ(ctx.SignText, "x");
    EXPECT_EQ(ctx.Answer, 42);
  }
}

// A kind outside 1..12 has no generator: only the closing step runs, on the record as it is.
TEST(MakeExample, KindOutsideRangeRunsOnlyTheClosingStep) {
  RunContext ctx = WithOperands(5.3, 2.1);
  MakeExample(ctx, 2, 13);
  EXPECT_EQ(ctx.OperandA, 5.3);
  EXPECT_EQ(ctx.SignText, " - ");
  EXPECT_EQ(ctx.Answer, 3.2);

  RunContext division = WithOperands(1.5, 0.0);
  EXPECT_THROW(MakeExample(division, 5, 13), ExampleError);
}

}  // namespace
}  // namespace dc
