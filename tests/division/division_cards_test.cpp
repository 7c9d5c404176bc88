// Whole cards of the division set through the real card run: at the medium and the complex
// level every card holds at least one quotient with a zero between non-zero digits.
#include <gtest/gtest.h>

#include <set>

#include "core/card_run.h"
#include "core/decimal_text.h"
#include "core/document.h"
#include "generators/dispatch_table.h"
#include "support/middle_zero.h"

namespace dc {
namespace {

class MiddleZeroCards : public CardRunObserver {
 public:
  void ExampleMade(const RunContext& ctx) override {
    if (test::HasMiddleZero(test::Parse(DecimalText(ctx.Answer)))) cards_.insert(ctx.CardNo);
  }
  size_t Count() const { return cards_.size(); }
  bool Has(int card) const { return cards_.count(card) > 0; }

 private:
  std::set<int> cards_;
};

TEST(DivisionCards, EveryCardOfTheUpperLevelsHasAQuotientWithAMiddleZero) {
  for (const int level : {2, 3}) {
    for (const uint64_t seed : {11u, 12u}) {
      CardRunRequest request;
      request.action = 5;
      request.level = level;
      request.beg_number = 1;
      request.end_number = 9999;
      request.seed = seed;
      request.make_example = MakeExample;
      RunContext ctx;
      Document cards;
      Document answers;
      MiddleZeroCards observer;
      ASSERT_EQ(RunCards(request, ctx, cards, answers, &observer).outcome,
                CardRunOutcome::kCompleted);
      for (int card = 1; card <= 9999 && observer.Count() < 9999; ++card) {
        ASSERT_TRUE(observer.Has(card))
            << "level " << level << " seed " << seed << " card " << card;
      }
      EXPECT_EQ(observer.Count(), 9999u);
    }
  }
}

}  // namespace
}  // namespace dc
