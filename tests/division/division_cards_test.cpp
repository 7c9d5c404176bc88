// Whole cards of the division set through the real card run: at the medium and the complex
// level every card holds at least one quotient with a zero between non-zero digits.
#include <gtest/gtest.h>

#include <set>

#include "core/decimal/decimal_text.h"
#include "core/documents/card_documents.h"
#include "core/documents/document.h"
#include "core/run/card_run.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"
#include "support/middle_zero.h"

namespace dc {
namespace {

class MiddleZeroCards : public CardRunObserver {
 public:
  void ExampleMade(const RunContext& ctx) override {
    if (test::HasMiddleZero(test::Parse(DecimalText(ctx.Answer)))) cards_.insert(ctx.CardNo);
  }
  bool Has(int card) const { return cards_.count(card) > 0; }

 private:
  std::set<int> cards_;
};

TEST(DivisionCards, EveryCardOfTheUpperLevelsHasAQuotientWithAMiddleZero) {
  for (const int level : {2, 3}) {
    CardRunRequest request = RequestOf({5, level, 1, 9999}, 11, MakeExample);
    RunContext ctx;
    Document cards;
    Document answers;
    MiddleZeroCards observer;
    ASSERT_EQ(RunCards(request, ctx, cards, answers, &observer).outcome,
              CardRunOutcome::kCompleted);
    for (int card = 1; card <= 9999; ++card) {
      ASSERT_TRUE(observer.Has(card)) << "level " << level << " card " << card;
    }
  }
}

}  // namespace
}  // namespace dc
