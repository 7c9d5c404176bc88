#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/run/example.h"
#include "core/run/run_context.h"
#include "support/printed_number.h"
#include "support/range_ends.h"

namespace dc::test {

// One generated example: where it stands, the sign and the three printed numbers, and the
// record it came from (for the scratch fields).
struct Sample {
  int action = 0;
  int kind = 0;
  int card = 0;
  int example = 0;
  int level = 0;
  std::string sign;
  double operand_a = 0;
  double operand_b = 0;
  Printed a;
  Printed b;
  Printed answer;
  const RunContext* ctx = nullptr;
  // Where the checks record the drawn ranges of the run (ExpectInRange), when it collects them.
  RangeEnds* ranges = nullptr;

  int MaxPlaces() const;
  // The fractions of A and B add up to 1 or more: the whole part of the sum grows.
  bool Carries() const { return answer.whole > a.whole + b.whole; }
  // True when one of the two operands satisfies `first` and the other `second`.
  template <typename P, typename Q>
  bool EitherOrder(P first, Q second) const {
    return (first(a) && second(b)) || (first(b) && second(a));
  }
  // "set 2 kind 7 card 15 position 3 level 2: 5,3 - 2,1 = 3,2"
  std::string Describe() const;
};

// Generates one example through MakeExample with a seed fixed by its card position.
Sample Generate(RunContext& ctx, int action, int kind, int card, int example, int level);

// The sign of the operation, finite non-negative operands printed as plain decimals, and an
// answer that is exactly the sum, difference, product or quotient of the two printed operands
// (computed from the texts with integer arithmetic).
bool IsExact(const Sample& s, Operation operation);

// Runs `check` on the kind over cards 1..last_card, every position and every level, after the
// exactness check of its operation; stops at the first failing example. The samples carry
// `ranges` for the checks to record their drawn ranges in.
void ForEachExample(int action, int kind, int last_card,
                    const std::function<void(const Sample&)>& check, RangeEnds* ranges = nullptr);
// The same over cards first_card..last_card.
void ForEachExampleOfCards(int action, int kind, int first_card, int last_card,
                           const std::function<void(const Sample&)>& check, RangeEnds* ranges);

// The kinds first_kind..last_kind of an action set.
struct KindSpan {
  int action;
  int first_kind;
  int last_kind;
};

// Every kind of the spans over cards 1..9999 at every level, each position in turn holding a
// whole block of 360 cards (every residue mod 5, 8 and 9): every draw-again loop ends and every
// example is exact.
void SweepEveryCard(std::initializer_list<KindSpan> spans);

// 1, 3, 5 decimal places on levels 1, 2, 3 when `first`, else 2, 4, 6.
inline int PlacesFor(int level, bool first) {
  return 2 * level - (first ? 1 : 0);
}

// The places patterns as a sample's card should show them: 1/3/5 whatever the card, or by the
// parity of the card number.
inline int FixedPlaces(const Sample& s) {
  return PlacesFor(s.level, true);
}
inline int OddFirstPlaces(const Sample& s) {
  return PlacesFor(s.level, s.card % 2 == 1);
}
inline int EvenFirstPlaces(const Sample& s) {
  return PlacesFor(s.level, s.card % 2 == 0);
}

}  // namespace dc::test
