/*
 * Drives RunCards over small card ranges and checks what it produces: the cards document, the
 * answers document, the progress an observer receives, and the state left in RunContext. Several
 * tests use LabelledExample as the example maker, so each line can be read back as a card and a
 * kind; others use the real MakeExample dispatch or a lambda. Each card takes 14 lines in the
 * cards document (header, 12 examples, blank) and 3 lines in the answers document (id, answer
 * line, blank). The last test runs one request three ways: into Document pairs, into
 * PlainTextDocument pairs and through RunExamples. It requires the same output and final state
 * from all three.
 */
#include "core/run/card_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/documents/card_documents.h"
#include "core/documents/plain_text_document.h"
#include "core/run/example.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"

namespace dc {
namespace {

constexpr const char* kNbsp = "\u00A0";

// Stand-in generator: operands that name the card and the kind, so the layout of the
// documents can be checked whatever the real generators draw.
void LabelledExample(RunContext& ctx, int action, int kind) {
  // OperandA carries the card number in its whole part and the kind in hundredths, e.g. card 3 and
  // kind 7 give 3,07. OperandB is the kind itself, so the last token of an example line reads back
  // as the kind.
  ctx.OperandA = ctx.CardNo + kind / 100.0;
  ctx.OperandB = kind;
  CloseExample(ctx, action, kind);
}

// Counts run starts and keeps the progress maximum and every position reported. The maximum stays
// -1 until ProgressMaximum is called, which lets a test see that a run never began.
class RecordingObserver : public CardRunObserver {
 public:
  void RunStarting() override { ++starts; }
  void ProgressMaximum(int maximum) override { this->maximum = maximum; }
  void ProgressPosition(int position) override { positions.push_back(position); }
  int starts = 0;
  int maximum = -1;
  std::vector<int> positions;
};

// Builds a request for action set `action` over cards beg..end inclusive, with LabelledExample as
// the maker. Tests overwrite make_example or level where they need the real dispatch.
CardRunRequest Request(int action, int beg, int end) {
  CardRunRequest request = RequestOf({action, 2, beg, end}, 77, LabelledExample);
  return request;
}

TEST(CardRun, LineCountsAndHeaders) {
  RunContext ctx;
  Document cards, answers;
  RecordingObserver observer;
  // Cards 15, 16 and 17 of set 3 make three cards, so there are 3 × 14 card lines and 3 × 3 answer
  // lines.
  const auto result = RunCards(Request(3, 15, 17), ctx, cards, answers, &observer);
  ASSERT_EQ(result.outcome, CardRunOutcome::kCompleted);
  ASSERT_EQ(cards.LineCount(), 14u * 3);
  ASSERT_EQ(answers.LineCount(), 3u * 3);
  for (int card = 0; card < 3; ++card) {
    // Card ids read set.card., so the first loop pass expects 3.15.
    const std::string id = "3." + std::to_string(15 + card) + ".";
    EXPECT_EQ(cards.Lines()[card * 14].Text(), "Вариант " + id);
    EXPECT_EQ(cards.Lines()[card * 14 + 13].Text(), "");
    EXPECT_EQ(answers.Lines()[card * 3].Text(), id);
    EXPECT_EQ(answers.Lines()[card * 3 + 2].Text(), "");
  }
  EXPECT_EQ(observer.starts, 1);
  // Progress counts examples: 3 cards × 12 = 36 is the maximum. Positions run from 0 through 36,
  // so there are 37 calls, the first one before any example.
  EXPECT_EQ(observer.maximum, 36);
  ASSERT_EQ(observer.positions.size(), 37u);
  for (int i = 0; i <= 36; ++i) EXPECT_EQ(observer.positions[static_cast<size_t>(i)], i);
  // Both counters end one past their last value: card 17 + 1 and example 12 + 1.
  EXPECT_EQ(ctx.CardNo, 18);
  EXPECT_EQ(ctx.ExampleNo, 13);
  // The run sets left alignment on the cards document; EmptyRangeTouchesNothing shows alignment is
  // left alone when nothing runs.
  EXPECT_EQ(cards.GetAlignment(), Alignment::kLeft);
}

TEST(CardRun, EveryCardHoldsEachKindOnceAndAnswersMatchLines) {
  RunContext ctx;
  Document cards, answers;
  ASSERT_EQ(RunCards(Request(7, 1, 40), ctx, cards, answers).outcome, CardRunOutcome::kCompleted);
  std::set<std::vector<int>> orders;
  for (int card = 0; card < 40; ++card) {
    std::vector<int> kinds;
    std::string expected_answers;
    for (int position = 1; position <= 12; ++position) {
      const std::string line = cards.Lines()[card * 14 + position].Text();
      // Operand B is the kind.
      const int kind = std::stoi(line.substr(line.rfind(' ') + 1));
      kinds.push_back(kind);
      // Each line starts with its position and ') ', taken as everything up to two characters past
      // the first ')'. The twelfth example ends with a full stop and the others with a semicolon.
      EXPECT_EQ(line.substr(0, line.find(')') + 2), std::to_string(position) + ") ");
      EXPECT_EQ(line.back(), position == 12 ? '.' : ';');
      expected_answers += std::to_string(position) + ")" + kNbsp;
    }
    orders.insert(kinds);
    std::vector<int> sorted = kinds;
    std::sort(sorted.begin(), sorted.end());
    // Within one card the twelve kinds form a permutation of 1..12.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const std::string answer_line = answers.Lines()[card * 3 + 1].Text();
    EXPECT_EQ(answer_line.back(), '.');
    EXPECT_EQ(std::count(answer_line.begin(), answer_line.end(), ';'), 11);
    // The answer line starts with '1)' and a no-break space and mirrors the example punctuation:
    // 11 semicolons and a final full stop.
    EXPECT_EQ(answer_line.find("1)" + std::string(kNbsp)), 0u);
  }
  // More than 35 distinct orders among 40 cards shows that the kind order is drawn afresh for each
  // card rather than fixed.
  EXPECT_GT(orders.size(), 35u);
}

TEST(CardRun, StylesOfCardsAndAnswers) {
  RunContext ctx;
  Document cards, answers;
  ASSERT_EQ(RunCards(Request(6, 5, 5), ctx, cards, answers).outcome, CardRunOutcome::kCompleted);
  const auto& header = cards.Lines()[0].runs;
  ASSERT_EQ(header.size(), 1u);
  EXPECT_EQ(header[0].style, TextStyle::kBoldItalic);
  for (int position = 1; position <= 12; ++position) {
    const auto& runs = cards.Lines()[static_cast<size_t>(position)].runs;
    // KindOrder is indexed by position from 1. In set 6, kinds up to 6 multiply and the rest
    // divide, which decides the text of the sign run.
    const bool multiply = ctx.KindOrder[static_cast<size_t>(position)] <= 6;
    ASSERT_EQ(runs.size(), 3u);
    // Only the first example's leading run is bold italic; the sign run is bold on every line.
    EXPECT_EQ(runs[0].style, position == 1 ? TextStyle::kBoldItalic : TextStyle::kRegular);
    EXPECT_EQ(runs[1].style, TextStyle::kBold);
    EXPECT_EQ(runs[1].text, multiply ? " \u00B7 " : " : ");
    EXPECT_EQ(runs[2].style, TextStyle::kRegular);
  }
  for (const auto& line : answers.Lines()) {
    for (const auto& run : line.runs) EXPECT_EQ(run.style, TextStyle::kBoldItalic);
  }
}

TEST(CardRun, PlainSignsAreRegularOnTheFirstLineToo) {
  RunContext ctx;
  Document cards, answers;
  // Set 1 adds, and its ' + ' sign gets no bold run of its own but shares the regular run with
  // operand B. The first line therefore has two runs, not three.
  ASSERT_EQ(RunCards(Request(1, 2, 2), ctx, cards, answers).outcome, CardRunOutcome::kCompleted);
  const auto& first = cards.Lines()[1].runs;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].style, TextStyle::kBoldItalic);
  EXPECT_EQ(first[1].style, TextStyle::kRegular);
  EXPECT_EQ(first[1].text.substr(0, 3), " + ");
}

TEST(CardRun, LastCardOfTheRange) {
  RunContext ctx;
  Document cards, answers;
  RecordingObserver observer;
  CardRunRequest request = Request(4, 9999, 9999);
  request.make_example = MakeExample;  // the real dispatch
  ASSERT_EQ(RunCards(request, ctx, cards, answers, &observer).outcome, CardRunOutcome::kCompleted);
  // Card 9999 alone, made by the real generators, still gets its full id in the header and the
  // answers, and a progress maximum of 12 for its one card.
  EXPECT_EQ(cards.Lines()[0].Text(), "Вариант 4.9999.");
  EXPECT_EQ(answers.Lines()[0].Text(), "4.9999.");
  EXPECT_EQ(observer.maximum, 12);
}

TEST(CardRun, RefusesARequestWithoutAnExampleMaker) {
  RunContext ctx;
  Document cards, answers;
  CardRunRequest request = Request(1, 1, 1);
  request.make_example = nullptr;
  // With no maker the run throws std::invalid_argument rather than returning an outcome.
  EXPECT_THROW(RunCards(request, ctx, cards, answers), std::invalid_argument);
}

TEST(CardRun, EmptyRangeTouchesNothing) {
  RunContext ctx;
  Document cards, answers;
  cards.SetAlignment(Alignment::kCenter);
  cards.AppendLine("description");
  answers.AppendLine("kept");
  RecordingObserver observer;
  // beg greater than end (10 > 9) is an empty range: the outcome is kNothingToDo, existing lines
  // and the centred alignment survive, and the observer is never started.
  const auto result = RunCards(Request(1, 10, 9), ctx, cards, answers, &observer);
  EXPECT_EQ(result.outcome, CardRunOutcome::kNothingToDo);
  EXPECT_EQ(cards.LineTexts(), std::vector<std::string>{"description"});
  EXPECT_EQ(answers.LineTexts(), std::vector<std::string>{"kept"});
  EXPECT_EQ(cards.GetAlignment(), Alignment::kCenter);
  EXPECT_EQ(observer.starts, 0);
  EXPECT_EQ(observer.maximum, -1);
}

TEST(CardRun, SameSeedSameCards) {
  CardRunRequest request = Request(1, 1, 30);
  request.make_example = MakeExample;
  RunContext ctx1, ctx2;
  Document c1, a1, c2, a2;
  // Two fresh contexts running the same request produce identical lines and answers, so output is
  // reproducible from the request.
  RunCards(request, ctx1, c1, a1);
  RunCards(request, ctx2, c2, a2);
  EXPECT_EQ(c1.Lines(), c2.Lines());
  EXPECT_EQ(a1.Lines(), a2.Lines());
}

TEST(CardRun, DivisionByZeroEndsTheRunAndKeepsWhatWasWritten) {
  // Every third example of card 2 has a divisor of 0.
  CardRunRequest request = Request(5, 1, 3);
  request.make_example = [](RunContext& ctx, int action, int kind) {
    ctx.OperandA = 1;
    // The divisor is 0 only for card 2, example 3; every other example divides 1 by 4.
    ctx.OperandB = ctx.CardNo == 2 && ctx.ExampleNo == 3 ? 0 : 4;
    CloseExample(ctx, action, kind);
  };
  RunContext ctx;
  Document cards, answers;
  RecordingObserver observer;
  const auto result = RunCards(request, ctx, cards, answers, &observer);
  EXPECT_EQ(result.outcome, CardRunOutcome::kFailed);
  EXPECT_FALSE(result.error.empty());
  // The context is left on the failing example, card 2 at position 3.
  EXPECT_EQ(ctx.CardNo, 2);
  EXPECT_EQ(ctx.ExampleNo, 3);
  // Card 1 whole, then the header and the two examples of card 2 made before the failure.
  EXPECT_EQ(cards.Lines()[14].Text(), "Вариант 5.2.");
  EXPECT_EQ(cards.Lines()[16].Text(), "2) 1 : 4;");
  // 14 lines for card 1 plus the header and two examples of card 2 make 17. The answers hold card
  // 1's three lines and only the id line of card 2, 4 in all, because card 2's answer line never
  // appears.
  EXPECT_EQ(cards.LineCount(), 17u);
  EXPECT_EQ(answers.LineCount(), 4u);
  // Progress reached 12 + 2 = 14 examples before the failure.
  EXPECT_EQ(observer.positions.back(), 14);
}

// Every example as the observer sees it, in order.
class ExampleRecorder : public CardRunObserver {
 public:
  // Records each example as the observer receives it; the kind is looked up in KindOrder at the
  // current position.
  void ExampleMade(const RunContext& ctx) override {
    examples.push_back({ctx.CardNo, ctx.ExampleNo,
                        ctx.KindOrder[static_cast<size_t>(ctx.ExampleNo)], ctx.OperandA,
                        ctx.OperandB, ctx.Answer, ctx.SignText});
  }
  struct Example {
    int card, position, kind;
    double a, b, answer;
    std::string sign;
    // Defaulted equality lets two recorded example vectors be compared field by field.
    bool operator==(const Example&) const = default;
  };
  std::vector<Example> examples;
};

// Puts '\n' after every line, the form PlainTextDocument::Text is expected to match.
std::string JoinedLines(const Document& document) {
  std::string text;
  for (const auto& line : document.LineTexts()) text += line + "\n";
  return text;
}

// The command line prints the plain text and writes JSON from the examples alone; both must
// show the very run the window shows, for every action set and level.
TEST(CardRun, PlainTextAndExamplesAloneMatchTheDocuments) {
  // Covers all 7 action sets at levels 1 to 3, 25 cards each. Every combination runs three times
  // from the same request, each run with its own context.
  for (int action = 1; action <= 7; ++action) {
    for (int level = 1; level <= 3; ++level) {
      CardRunRequest request = Request(action, 1, 25);
      request.level = level;
      request.make_example = MakeExample;
      RunContext document_ctx, text_ctx, examples_ctx;
      Document cards, answers;
      ExampleRecorder from_documents, alone;
      const auto outcome = RunCards(request, document_ctx, cards, answers, &from_documents).outcome;
      PlainTextDocument plain_cards, plain_answers;
      EXPECT_EQ(RunCards(request, text_ctx, plain_cards, plain_answers).outcome, outcome);
      EXPECT_EQ(RunExamples(request, examples_ctx, alone).outcome, outcome);
      EXPECT_EQ(plain_cards.Text(), JoinedLines(cards)) << action << "/" << level;
      EXPECT_EQ(plain_answers.Text(), JoinedLines(answers)) << action << "/" << level;
      EXPECT_EQ(alone.examples, from_documents.examples) << action << "/" << level;
      // All three runs must also stop on the same card and example, which matters when a run fails
      // partway through a card.
      EXPECT_EQ(examples_ctx.CardNo, document_ctx.CardNo);
      EXPECT_EQ(examples_ctx.ExampleNo, document_ctx.ExampleNo);
    }
  }
}

}  // namespace
}  // namespace dc
