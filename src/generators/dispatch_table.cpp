// The one table from (action set, kind) to the generator of that kind, one line per group of
// three kinds. A generator that serves two kinds or two sets stands in every cell it serves. An
// empty cell leaves the record as the previous example left it.
#include "generators/dispatch_table.h"

#include "generators/addition/addition_generators.h"
#include "generators/division/division_generators.h"
#include "generators/multiplication/multiplication_generators.h"
#include "generators/subtraction/subtraction_generators.h"

namespace dc {
namespace {

constexpr int kActionSets = 7;
constexpr int kKinds = 12;

// clang-format off
constexpr Generator kGenerators[kActionSets][kKinds] = {
    // 1: addition
    {AddSumEqualToOne, AddWholeSumMultipleOfTen, AddSumBelowOrJustAboveOne,
     AddFractionAndZero, AddFractionAndWhole, AddWholeSumNotMultipleOfTen,
     AddMorePlacesInSecond, AddMorePlacesInFirst, AddEqualPlaces,
     AddReducibleSum, AddEqualLengthOperands, AddSmallFractionsWithZeros},
    // 2: subtraction
    {SubZeroFromFraction, SubWholeResultNotMultipleOfTen, SubWholeResultMultipleOfTen,
     SubFractionFromWhole, SubMorePlacesInMinuend, SubMorePlacesInSubtrahend,
     SubEqualPlaces, SubShorterResult, SubEqualLengthOperands,
     SubMorePlacesInSubtrahendSmallWholes, SubWholeFromFraction, SubZeroResult},
    // 3: addition (kinds 1-6) and subtraction (kinds 7-12)
    {AddWholeSumMultipleOfTenOrNot, AddFractionAndWholeOrZero, AddEqualPlacesOrReducible,
     AddMorePlacesInSecond, AddMorePlacesInFirst, AddEqualLengthOperands,
     SubWholeResultMultipleOfTenOrNot, SubFractionFromWhole, SubEqualPlacesOrShorterResult,
     SubDifferentPlacesOrSameLength, SubDifferentPlacesOrSameLength, SubZeroOrWholeFromFraction},
    // 4: multiplication
    {MultiplyFractionByZero, MultiplyFractionByOne, MultiplyFractionBelowOneByWhole,
     MultiplyFractionAboveOneByWhole, TwoFractionFactors, TwoFractionFactors,
     ReducibleFractionFactors, ReducibleFractionFactors, MultiplyToWholeProduct,
     MultiplyByNegativePowerOfTen, MultiplyByPositivePowerOfTen, MultiplyByPositivePowerOfTen},
    // 5: division
    {DivideZeroByFraction, DivideFractionByOne, DivideFractionByItself,
     DivideWholeByWhole, DivideOneByFraction, DivideWholeByFraction,
     DivideFractionByOneDigit, DivideFractionByTwoDigits, DivideFractionsWholeQuotient,
     DivideFractionsFractionalQuotient, DivideByPositivePowerOfTen, DivideByNegativePowerOfTen},
    // 6: multiplication (kinds 1-6) and division (kinds 7-12)
    {ZeroOrOneByCard, FractionTimesWholeCycle, TwoFractionFactors,
     ReducibleFractionFactors, MultiplyToWholeProduct, PowerOfTenFactors,
     DivideZeroOneOrItself, DivideWholeByWhole, DivideWholeByFraction,
     DivideFractionByOneOrTwoDigits, DivideFractionsWholeOrFractional, DivideByPowerOfTenEitherSign},
    // 7: addition (1-3), subtraction (4-6), multiplication (7-9), division (10-12)
    {AddWholeSumOrWholeAddend, AddEqualPlacesOrReducibleSameCarry, AddMorePlacesInSecondByCardBlock,
     SubWholeAndFractionEitherWay, SubEqualShorterOrWholeResult, SubDifferentOrSameLengthByCard,
     FractionTimesWholeCycle, TwoFractionFactors, ReducibleOrIntegerFactors,
     DivideFractionByOneOrTwoDigits, DivideFractionsWholeOrFractional, DivideWholeByFraction},
};
// clang-format on

}  // namespace

Generator GeneratorFor(int action, int kind) {
  if (action < 1 || action > kActionSets || kind < 1 || kind > kKinds) return nullptr;
  return kGenerators[action - 1][kind - 1];
}

void MakeExample(RunContext& ctx, int action, int kind) {
  if (action < 1 || action > kActionSets) return;
  if (Generator generate = GeneratorFor(action, kind)) generate(ctx, kind);
  CloseExample(ctx, action, kind);
}

}  // namespace dc
