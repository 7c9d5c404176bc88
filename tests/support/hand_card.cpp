/*
 * Builds fixed cards from hand-written rows: HandCard copies row i into example i of the card, and
 * kEdgeRows is one such set of twelve rows for the number writers.
 */
#include "support/hand_card.h"

namespace dc::test {

const std::array<ExampleRow, kExamplesPerCard> kEdgeRows = {{
    {Sign::kPlus, 0.35, 0.4, 0.75},
    {Sign::kMinus, 66.737, 58, 8.737},
    {Sign::kTimes, 0.512, 78.125, 40},
    {Sign::kDivide, 12, 0.5, 24},
    {Sign::kTimes, 0.005, 0.001, 0.000005},
    {Sign::kDivide, 0.0001, 20, 0.000005},
    {Sign::kPlus, 999999999.5, 0.5, 1000000000},
    {Sign::kTimes, 1234567.89, 1000, 1234567890},
    {Sign::kMinus, 5000000000.25, 0.25, 5000000000},
    {Sign::kDivide, 0, 3.7, 0},
    {Sign::kTimes, 3.2, 1, 3.2},
    {Sign::kDivide, 1, 0.8, 1.25},
}};

Card HandCard(int number, const std::array<ExampleRow, kExamplesPerCard>& rows) {
  Card card;
  card.number = number;
  for (size_t i = 0; i < rows.size(); ++i) {
    Example& example = card.examples[i];
    // Position and kind are both the one-based index, so row 0 becomes example 1 of kind 1.
    example.position = static_cast<uint8_t>(i + 1);
    example.kind = static_cast<uint8_t>(i + 1);
    example.sign = rows[i].sign;
    example.a = rows[i].a;
    example.b = rows[i].b;
    example.answer = rows[i].answer;
  }
  return card;
}

}  // namespace dc::test
