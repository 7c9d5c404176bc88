// Which cards a teacher's choice gives, with a key in force or none, and what is refused.
#include "core/session/run_rules.h"

#include <gtest/gtest.h>

#include "core/run/example.h"

namespace dc {
namespace {

// Fills OperandA and OperandB with the fixed values 1 and 2 and closes the example. The rules
// under test never look at what an example holds.
void AnyExample(RunContext& ctx, int action, int kind) {
  ctx.OperandA = 1;
  ctx.OperandB = 2;
  CloseExample(ctx, action, kind);
}

// Each case is a choice {action, level, first, last} and the refusal text it must get. The cases
// sit on both sides of each limit: action 1..7, level 1..3, card numbers 1..9999.
TEST(RunRules, TheLimitsOfAChoice) {
  const struct {
    RunChoice choice;
    const char* refused;  // nullptr: accepted
  } cases[] = {
      {{1, 1, 1, 1}, nullptr},
      {{7, 3, 9999, 9999}, nullptr},
      {{1, 1, 1, 9999}, nullptr},
      {{0, 1, 1, 1}, "Действия — целое число от 1 до 7."},
      {{8, 1, 1, 1}, "Действия — целое число от 1 до 7."},
      {{1, 0, 1, 1}, "Уровень — целое число от 1 до 3."},
      {{1, 4, 1, 1}, "Уровень — целое число от 1 до 3."},
      {{1, 1, 0, 1}, "Номера карточек — целые числа от 1 до 9999."},
      {{1, 1, 1, 10000}, "Номера карточек — целые числа от 1 до 9999."},
      {{1, 1, 10000, 10000}, "Номера карточек — целые числа от 1 до 9999."},
      {{1, 1, 10, 9}, "Начальный № больше конечного: карточки не сформированы."},
  };
  // For an accepted choice CheckChoice returns nothing; for a refused one its Text() must match
  // word for word.
  for (const auto& c : cases) {
    const auto refusal = CheckChoice(c.choice);
    if (!c.refused) {
      EXPECT_FALSE(refusal) << c.choice.action << " " << c.choice.first;
    } else {
      // The assertion stops the case before refusal is dereferenced when no refusal came back.
      ASSERT_TRUE(refusal) << c.refused;
      EXPECT_EQ(refusal->Text(), c.refused);
    }
  }
}

TEST(RunRules, WithoutAKeyAChoiceMakesANewSeries) {
  // The arguments are the choice, no key, the offered seed 42, and the example maker.
  const RunDecision decision = DecideRun({3, 2, 5, 12}, std::nullopt, 42, AnyExample);
  const auto* request = std::get_if<CardRunRequest>(&decision);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->action, 3);
  EXPECT_EQ(request->level, 2);
  EXPECT_EQ(request->beg_number, 5);
  EXPECT_EQ(request->end_number, 12);
  EXPECT_EQ(request->seed, uint64_t{42});
  // With no key the series bounds are the chosen range itself, 5 and 12.
  EXPECT_EQ(request->SeriesFirst(), 5);
  EXPECT_EQ(request->SeriesLast(), 12);
  // No seed: one from the clock when the run is made.
  EXPECT_FALSE(
      std::get<CardRunRequest>(DecideRun({3, 2, 5, 12}, std::nullopt, std::nullopt, AnyExample))
          .seed);
}

TEST(RunRules, WithAKeyOnlyCardsOfItsSeries) {
  // The key holds action 5, level 2, a series of cards 5..9, and seed 4242.
  const SeriesKey key{5, 2, 5, 9, 4242};
  const struct {
    RunChoice choice;
    const char* refused;
  } cases[] = {
      {{5, 2, 5, 9}, nullptr},
      {{5, 2, 7, 7}, nullptr},
      {{5, 2, 9, 9}, nullptr},
      {{5, 2, 4, 9}, "В серии этого ключа карточки с 5 по 9."},
      {{5, 2, 3, 3}, "В серии этого ключа карточки с 5 по 9."},
      {{5, 2, 5, 10}, "В серии этого ключа карточки с 5 по 9."},
      {{4, 2, 5, 9}, "Действия 4 — не те, что в ключе: в ключе действия 5."},
      {{5, 3, 5, 9}, "Уровень 3 — не тот, что в ключе: в ключе уровень 2."},
      {{5, 2, 9, 5}, "Начальный № больше конечного: карточки не сформированы."},
  };
  for (const auto& c : cases) {
    // The seed 77 is offered on every case; an accepted request must still carry the key's seed.
    const RunDecision decision = DecideRun(c.choice, key, 77, AnyExample);
    if (!c.refused) {
      const auto* request = std::get_if<CardRunRequest>(&decision);
      ASSERT_TRUE(request) << c.choice.first << ".." << c.choice.last;
      // The key's seed and series, whatever seed was offered: the cards as in the series.
      EXPECT_EQ(request->seed, uint64_t{4242});
      // The series bounds come from the key and the card range from the choice. For {5, 2, 7, 7}
      // that gives series 5..9 with cards 7..7.
      EXPECT_EQ(request->series_first, 5);
      EXPECT_EQ(request->series_last, 9);
      EXPECT_EQ(request->beg_number, c.choice.first);
      EXPECT_EQ(request->end_number, c.choice.last);
    } else {
      // A refusal comes back as the RunRefusal alternative of the decision, not as an empty
      // request.
      const auto* refusal = std::get_if<RunRefusal>(&decision);
      ASSERT_TRUE(refusal) << c.refused;
      EXPECT_EQ(refusal->Text(), c.refused);
    }
  }
}

}  // namespace
}  // namespace dc
