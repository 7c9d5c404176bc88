// GIFT question files: one category for each card, one numerical question for each example.
#include "core/quiz/moodle_gift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/documents/text_buffer.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"
#include "support/hand_card.h"

namespace dc {
namespace {

using test::ExampleRow;
using test::HandCard;
using test::kEdgeRows;

// Colon, equals, tilde, hash, both braces and backslash each gain one backslash, so "C:\d" ends
// with a doubled backslash. Cyrillic letters, the middle dot and the minus sign pass through
// unchanged.
TEST(Gift, EveryMarkupCharacterEscaped) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"0,512 : 78,125 =", "0,512 \\: 78,125 \\="},
      {"a~b", "a\\~b"},
      {"#1", "\\#1"},
      {"{x}", "\\{x\\}"},
      {"C:\\d", "C\\:\\\\d"},
      {"Вариант 7.17, пример 5", "Вариант 7.17, пример 5"},
      {"0,5 · 2 − 1", "0,5 · 2 − 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(GiftEscaped(c.text), c.escaped) << c.text;
}

TEST(Gift, CardAsTwelveNumericalQuestions) {
  std::string out;
  ASSERT_TRUE(AppendGiftCard("$course$/Десятичные дроби/УДД простой 1–30", 4,
                             HandCard(17, kEdgeRows), out));
  // The category line is the given parent plus "/Вариант 4.17". Each example becomes "::name::text
  // {#answer:0}", with the answer written with a point and no exponent (0,000005 as 0.000005, 10^9
  // in full digits) and a tolerance of zero.
  EXPECT_EQ(out,
            "$CATEGORY: $course$/Десятичные дроби/УДД простой 1–30/Вариант 4.17\n\n"
            "::Вариант 4.17, пример 1::0,35 + 0,4 \\= {#0.75:0}\n\n"
            "::Вариант 4.17, пример 2::66,737 − 58 \\= {#8.737:0}\n\n"
            "::Вариант 4.17, пример 3::0,512 · 78,125 \\= {#40:0}\n\n"
            "::Вариант 4.17, пример 4::12 \\: 0,5 \\= {#24:0}\n\n"
            "::Вариант 4.17, пример 5::0,005 · 0,001 \\= {#0.000005:0}\n\n"
            "::Вариант 4.17, пример 6::0,0001 \\: 20 \\= {#0.000005:0}\n\n"
            "::Вариант 4.17, пример 7::999999999,5 + 0,5 \\= {#1000000000:0}\n\n"
            "::Вариант 4.17, пример 8::1234567,89 · 1000 \\= {#1234567890:0}\n\n"
            "::Вариант 4.17, пример 9::5000000000,25 − 0,25 \\= {#5000000000:0}\n\n"
            "::Вариант 4.17, пример 10::0 \\: 3,7 \\= {#0:0}\n\n"
            "::Вариант 4.17, пример 11::3,2 · 1 \\= {#3.2:0}\n\n"
            "::Вариант 4.17, пример 12::1 \\: 0,8 \\= {#1.25:0}\n\n");
}

// Moodle takes an answer it cannot read as a number for "any answer is right": such a card is
// not written at all.
TEST(Gift, CardWithAnAnswerThatIsNoNumberIsRefused) {
  for (const double answer :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    std::array<ExampleRow, kExamplesPerCard> rows = kEdgeRows;
    rows[11].answer = answer;
    // The buffer is prefilled so the check proves that a refused card leaves it exactly as it was,
    // without even its category line.
    std::string out = "before";
    EXPECT_FALSE(AppendGiftCard("$course$/x", 4, HandCard(1, rows), out));
    EXPECT_EQ(out, "before");
  }
}

size_t Count(const std::string& text, const std::string& piece) {
  size_t count = 0;
  // Searching again from one past each match also counts occurrences that overlap.
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

TEST(Gift, RunCardByCardIntoEitherBuffer) {
  // The category line checked below reads action 5, level 3 (сложный) and cards 8 to 10 out of
  // these numbers. Three cards of twelve examples give 3 categories and 36 answers.
  CardRunRequest request = RequestOf({5, 3, 8, 10}, 7, MakeExample);
  RunContext ctx;
  const CardRun run = MakeCardRun(request, ctx);
  ASSERT_TRUE(run.Completed());

  std::string text;
  ASSERT_TRUE(WriteGift(run, text));
  TextBuffer buffer;
  // The std::string overload and the TextBuffer overload must produce the same text.
  ASSERT_TRUE(WriteGift(run, buffer));
  EXPECT_EQ(buffer.ToString(), text);
  EXPECT_TRUE(text.starts_with("$CATEGORY: $course$/Десятичные дроби/ДДД сложный 8–10 " +
                               FormatSeriesKey(*run.key) + "/Вариант 5.8\n\n"))
      << text.substr(0, 200);
  EXPECT_EQ(Count(text, "$CATEGORY: "), 3u);
  EXPECT_EQ(Count(text, "::Вариант 5.10, пример "), 12u);
  EXPECT_EQ(Count(text, " {#"), 36u);
}

TEST(Gift, RunStopsBeforeACardItCannotWrite) {
  CardRun run;
  run.action = 4;
  run.cards = {HandCard(1, kEdgeRows), HandCard(2, kEdgeRows)};
  // Only the second card carries NaN, at example 4, so the first card is written in full before
  // the writer stops.
  run.cards[1].examples[3].answer = std::numeric_limits<double>::quiet_NaN();
  std::string text;
  EXPECT_FALSE(WriteGift(run, text));
  // The first card's category and its 12 questions stay in the text after the failure, because
  // WriteGift writes card by card and keeps what it has already written.
  EXPECT_EQ(Count(text, "$CATEGORY: "), 1u);
  EXPECT_EQ(Count(text, " {#"), 12u);
}

}  // namespace
}  // namespace dc
