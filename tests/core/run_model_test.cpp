// The run kept as data gives back, when written, the very documents the run writes as it goes.
#include "core/run/run_model.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/documents/card_documents.h"
#include "core/documents/text_output.h"
#include "core/run/example.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"

namespace dc {
namespace {

// Passes the fixed seed 1234 and MakeExample to RequestOf; each test makes two runs from one
// request and expects them to write the same lines.
CardRunRequest Request(int action, int level, int first, int last) {
  CardRunRequest request = RequestOf({action, level, first, last}, 1234, MakeExample);
  return request;
}

// Appends "\n" after every line text, so a document with lines "a" and "b" gives "a\nb\n". This is
// the text that WriteRunText is expected to produce for that document.
std::string Joined(const Document& document) {
  std::string text;
  for (const auto& line : document.LineTexts()) text += line + "\n";
  return text;
}

// Every action from 1 to 7 is tried at every level from 1 to 3, which makes 21 runs. Each one is
// compared against a direct run of the same request.
TEST(RunModel, WrittenFromTheCardsAsTheRunWritesThem) {
  for (int action = 1; action <= 7; ++action) {
    for (int level = 1; level <= 3; ++level) {
      const CardRunRequest request = Request(action, level, 40, 70);
      // Each run gets its own context so neither sees the other's counters; the final CardNo of
      // both is then compared.
      RunContext direct_ctx, model_ctx;
      Document cards, answers;
      RunCards(request, direct_ctx, cards, answers);
      const CardRun run = MakeCardRun(request, model_ctx);
      ASSERT_TRUE(run.Completed());
      // The range 40..70 is inclusive, so the run holds 70 − 40 + 1 = 31 cards.
      ASSERT_EQ(run.cards.size(), 31u);
      Document model_cards, model_answers;
      WriteRunDocuments(run, model_cards, model_answers);
      EXPECT_EQ(model_cards.Lines(), cards.Lines()) << action << "/" << level;
      EXPECT_EQ(model_answers.Lines(), answers.Lines()) << action << "/" << level;
      std::ostringstream text;
      ASSERT_TRUE(WriteRunText(run, text));
      // The plain text is the cards document followed by the answers document, with no separator
      // between them.
      EXPECT_EQ(text.str(), Joined(cards) + Joined(answers));
      EXPECT_EQ(model_ctx.CardNo, direct_ctx.CardNo);
    }
  }
}

TEST(RunModel, AFailedRunKeepsTheExamplesMadeBeforeTheFailure) {
  CardRunRequest request = Request(5, 1, 1, 3);
  // Only card 2, example 3 gets OperandB = 0; every other example gets 4. The range 1..3 means the
  // run stops before card 3 is ever begun.
  request.make_example = [](RunContext& ctx, int action, int kind) {
    ctx.OperandA = 1;
    ctx.OperandB = ctx.CardNo == 2 && ctx.ExampleNo == 3 ? 0 : 4;
    CloseExample(ctx, action, kind);
  };
  RunContext direct_ctx, model_ctx;
  Document cards, answers;
  RunCards(request, direct_ctx, cards, answers);
  const CardRun run = MakeCardRun(request, model_ctx);
  EXPECT_EQ(run.outcome, CardRunOutcome::kFailed);
  // Only card 1 was completed. Card 2 is held apart as unfinished, with its two examples made
  // before the third one failed.
  EXPECT_EQ(run.cards.size(), 1u);
  ASSERT_TRUE(run.unfinished);
  EXPECT_EQ(run.unfinished->number, 2);
  EXPECT_EQ(run.unfinished_examples, 2);
  Document model_cards, model_answers;
  // Writing the partial run must reproduce exactly what the direct run had written up to the
  // failure.
  WriteRunDocuments(run, model_cards, model_answers);
  EXPECT_EQ(model_cards.Lines(), cards.Lines());
  EXPECT_EQ(model_answers.Lines(), answers.Lines());
}

}  // namespace
}  // namespace dc
