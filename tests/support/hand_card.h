#pragma once

#include <array>

#include "core/run/card.h"

namespace dc::test {

// One example written out by hand: its sign and its three stored values.
struct ExampleRow {
  Sign sign = Sign::kPlus;
  double a = 0;
  double b = 0;
  double answer = 0;
};

// Card `number` holding `rows` as its examples 1..12, in order.
Card HandCard(int number, const std::array<ExampleRow, kExamplesPerCard>& rows);

// Every sign, numbers below 0,0001 and above 10^9, zero and whole answers: the edges of the
// number writers.
extern const std::array<ExampleRow, kExamplesPerCard> kEdgeRows;

}  // namespace dc::test
