/*
 * Checks how a pupil's typed answer is marked against the answer text printed on a card:
 * MarkAnswer marks one answer, and MarkCard marks all twelve of a card and counts the right ones.
 * A parameterized table covers one answer at a time, checking both the mark and the text shown
 * beside it. Other tests check the length limit, one real card typed with deliberate changes, and
 * then 1008 cards from the real generators. Those cards are typed in ways derived from the printed
 * text alone, so no expected answer is written by hand.
 */
#include "core/check/answer_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/run/run_model.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"

namespace dc {
namespace {

// What the pupil sees beside an answer.
constexpr const char* kRight = "Верно";
// The "not a number" messages below each name one reason, and the table expects exactly one of
// them per rejected input.
constexpr const char* kWrong = "Неверно";
constexpr const char* kEmpty = "Нет ответа";
constexpr const char* kTooLong = "Слишком длинный ответ.";
constexpr const char* kNoDigits = "В ответе нет цифр.";
constexpr const char* kNotDigits = "В ответе могут быть только цифры и запятая.";
constexpr const char* kExponent = "Запишите ответ обычной десятичной дробью, без «e».";
constexpr const char* kSpaceInside = "Уберите пробел внутри числа.";
constexpr const char* kTwoCommas = "В числе может быть только одна запятая.";
constexpr const char* kNoWholePart = "Перед запятой нужна целая часть: 0,5, а не ,5.";
constexpr const char* kNoFraction = "После запятой нужны цифры.";
constexpr const char* kLeadingZero = "Уберите лишний ноль в начале числа.";

// One row: what was typed, the answer printed on the card (with a decimal comma), the expected
// mark and the exact text ShownText must return.
struct TypedCase {
  const char* typed;
  const char* printed;
  Mark mark;
  const char* shown;
};

// How pupils write numbers, against the answer printed on the card.
const TypedCase kTypedCases[] = {
    // The printed text itself, and the other ways of writing the same number.
    {"2,5", "2,5", Mark::kRight, kRight},
    {"2.5", "2,5", Mark::kRight, kRight},
    {"  2,5  ", "2,5", Mark::kRight, kRight},
    {"\t2,5\u00A0", "2,5", Mark::kRight, kRight},
    {"\u202F7\u2009", "7", Mark::kRight, kRight},
    {"+2,5", "2,5", Mark::kRight, kRight},
    {"2,50", "2,5", Mark::kRight, kRight},
    {"2.500", "2,5", Mark::kRight, kRight},
    {"3,0", "3", Mark::kRight, kRight},
    {"3.000", "3", Mark::kRight, kRight},
    {"1600", "1600", Mark::kRight, kRight},
    {"1600,00", "1600", Mark::kRight, kRight},
    {"0", "0", Mark::kRight, kRight},
    {"0,0", "0", Mark::kRight, kRight},
    {"-0", "0", Mark::kRight, kRight},
    {"0,000005", "0,000005", Mark::kRight, kRight},
    {"0.0000050", "0,000005", Mark::kRight, kRight},
    {"0,3", "0,3", Mark::kRight, kRight},
    {"10", "10", Mark::kRight, kRight},
    {"-2,5", "-2,5", Mark::kRight, kRight},
    {"\u22122,5", "-2,5", Mark::kRight, kRight},
    {"-2.50", "-2,5", Mark::kRight, kRight},
    // Other numbers: a sign, a digit or a place off, and numbers that one double cannot tell
    // apart from the answer.
    {"0,30000000000000004", "0,3", Mark::kWrong, kWrong},
    {"0,3000000000000000001", "0,3", Mark::kWrong, kWrong},
    {"1,00000000000000001", "1", Mark::kWrong, kWrong},
    {"9007199254740993", "9007199254740992", Mark::kWrong, kWrong},
    {"-2,5", "2,5", Mark::kWrong, kWrong},
    {"2,5", "-2,5", Mark::kWrong, kWrong},
    // A minus before a number below 1, or before a whole number, is a sign all the same.
    {"-0,5", "0,5", Mark::kWrong, kWrong},
    {"\u22120,25", "0,25", Mark::kWrong, kWrong},
    {"-0.01", "0,01", Mark::kWrong, kWrong},
    {"-0,000005", "0,000005", Mark::kWrong, kWrong},
    {"-10", "10", Mark::kWrong, kWrong},
    {"\u22121600", "1600", Mark::kWrong, kWrong},
    {"0,5", "-0,5", Mark::kWrong, kWrong},
    {"-0,5", "-0,5", Mark::kRight, kRight},
    {"-0,0", "0", Mark::kRight, kRight},
    {"\u22120,000", "0", Mark::kRight, kRight},
    {"25", "2,5", Mark::kWrong, kWrong},
    {"0,25", "2,5", Mark::kWrong, kWrong},
    {"2,05", "2,5", Mark::kWrong, kWrong},
    {"2,6", "2,5", Mark::kWrong, kWrong},
    {"1,6", "1600", Mark::kWrong, kWrong},
    {"1.600", "1600", Mark::kWrong, kWrong},
    {"160", "1600", Mark::kWrong, kWrong},
    {"16000", "1600", Mark::kWrong, kWrong},
    {"0,05", "0,5", Mark::kWrong, kWrong},
    {"0,00005", "0,000005", Mark::kWrong, kWrong},
    {"0", "0,000005", Mark::kWrong, kWrong},
    {"3", "0,3", Mark::kWrong, kWrong},
    {"30", "3", Mark::kWrong, kWrong},
    {"1", "0", Mark::kWrong, kWrong},
    // Nothing typed.
    {"", "2,5", Mark::kEmpty, kEmpty},
    {"   ", "2,5", Mark::kEmpty, kEmpty},
    {"\t\u00A0 \u202F", "0", Mark::kEmpty, kEmpty},
    // Not numbers: the pupil is told why, and gets no mark.
    {"2,5.1", "2,5", Mark::kNotANumber, kTwoCommas},
    {"2,,5", "2,5", Mark::kNotANumber, kTwoCommas},
    {"2..5", "2,5", Mark::kNotANumber, kTwoCommas},
    {"2 5", "25", Mark::kNotANumber, kSpaceInside},
    {"1 600", "1600", Mark::kNotANumber, kSpaceInside},
    {"1\u00A0600", "1600", Mark::kNotANumber, kSpaceInside},
    {"2, 5", "2,5", Mark::kNotANumber, kSpaceInside},
    {"- 5", "5", Mark::kNotANumber, kSpaceInside},
    {"abc", "2,5", Mark::kNotANumber, kNotDigits},
    {"два", "2", Mark::kNotANumber, kNotDigits},
    {"2,5 см", "2,5", Mark::kNotANumber, kNotDigits},
    {"2-5", "2,5", Mark::kNotANumber, kNotDigits},
    {"+-2", "2", Mark::kNotANumber, kNotDigits},
    {"2,5-", "2,5", Mark::kNotANumber, kNotDigits},
    {"1/2", "0,5", Mark::kNotANumber, kNotDigits},
    {"\u00BD", "0,5", Mark::kNotANumber, kNotDigits},
    {"O,5", "0,5", Mark::kNotANumber, kNotDigits},
    {"e5", "100000", Mark::kNotANumber, kNotDigits},
    {"2e5", "200000", Mark::kNotANumber, kExponent},
    {"2e", "2", Mark::kNotANumber, kExponent},
    {"2,5E-3", "0,0025", Mark::kNotANumber, kExponent},
    {"1e+2", "100", Mark::kNotANumber, kExponent},
    {"+", "2", Mark::kNotANumber, kNoDigits},
    {"-", "2", Mark::kNotANumber, kNoDigits},
    {",", "2", Mark::kNotANumber, kNoDigits},
    {" . ", "2", Mark::kNotANumber, kNoDigits},
    {"+,", "2", Mark::kNotANumber, kNoDigits},
    {",5", "0,5", Mark::kNotANumber, kNoWholePart},
    {".5", "0,5", Mark::kNotANumber, kNoWholePart},
    {"-,5", "0,5", Mark::kNotANumber, kNoWholePart},
    {"5,", "5", Mark::kNotANumber, kNoFraction},
    {"5.", "5", Mark::kNotANumber, kNoFraction},
    {"02,5", "2,5", Mark::kNotANumber, kLeadingZero},
    {"00", "0", Mark::kNotANumber, kLeadingZero},
    {"007", "7", Mark::kNotANumber, kLeadingZero},
    {"00,5", "0,5", Mark::kNotANumber, kLeadingZero},
};

// gtest prints a failing parameter through this, showing the typed text and the printed answer
// instead of the struct's raw bytes.
void PrintTo(const TypedCase& c, std::ostream* out) {
  *out << '"' << c.typed << "\" for " << c.printed;
}

class TypedAnswerTest : public ::testing::TestWithParam<TypedCase> {};

// Both values are compared because every kNotANumber case has the same mark and differs only in
// the message shown.
TEST_P(TypedAnswerTest, MarkAndShownText) {
  const TypedCase& c = GetParam();
  const AnswerMark mark = MarkAnswer(c.typed, c.printed);
  EXPECT_EQ(mark.mark, c.mark) << "typed \"" << c.typed << "\" for " << c.printed;
  EXPECT_EQ(mark.ShownText(), c.shown) << "typed \"" << c.typed << "\" for " << c.printed;
}

// Each case is named by its index in kTypedCases, because typed strings with commas, spaces or
// non-ASCII characters are not valid gtest names; "case5" is the sixth row.
INSTANTIATE_TEST_SUITE_P(HowPupilsWrite, TypedAnswerTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Characters, not bytes, are counted: a no-break space is one of them.
TEST(TypedAnswer, SixtyFourCharactersAtMost) {
  // "2," plus 62 zeros is 64 bytes and 64 characters, the longest allowed; one zero more makes 65
  // and is refused as too long, even though the number is still 2.
  const std::string right = "2," + std::string(62, '0');
  ASSERT_EQ(right.size(), 64u);
  EXPECT_EQ(MarkAnswer(right, "2").mark, Mark::kRight);
  EXPECT_EQ(MarkAnswer(right + "0", "2").ShownText(), kTooLong);

  std::string blanks;
  // 61 no-break spaces take 122 bytes but count as 61 characters, so with "2,5" the input is 64
  // characters (125 bytes) and still right. One more space makes 65 and is too long, so blanks
  // count toward the limit even though they are trimmed.
  for (int i = 0; i < 61; ++i) blanks += "\u00A0";
  EXPECT_EQ(MarkAnswer(blanks + "2,5", "2,5").mark, Mark::kRight);
  EXPECT_EQ(MarkAnswer(blanks + " 2,5", "2,5").ShownText(), kTooLong);
  // A 100000-digit string gets the length message rather than a number mark.
  EXPECT_EQ(MarkAnswer(std::string(100000, '7'), "7").ShownText(), kTooLong);
}

// One real card: seven right in different ways, two wrong, one empty, two not numbers.
TEST(CardMarks, CountsOnlyTheRightAnswers) {
  // As in DrawCards, the four values are set, level, first and last card number, so this is the
  // single card 5 of set 7, level 3, drawn with seed 2024.
  RunContext ctx;
  CardRunRequest request = RequestOf({7, 3, 5, 5}, 2024, MakeExample);
  const CardRun run = MakeCardRun(request, ctx);
  ASSERT_TRUE(run.Completed()) << run.error;
  const Card& card = run.cards.at(0);

  // Each answer starts as the printed text. Positions 0, 3, 4, 5 and 6 are left unchanged,
  // positions 1 and 2 get blanks or a plus that keep them right, and the rest are changed as the
  // comments say.
  std::array<std::string, kExamplesPerCard> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = card.examples[i].AnswerText();
  texts[1] = " " + texts[1] + " ";
  texts[2] = "+" + texts[2];
  texts[7] = texts[7] + "x";
  texts[8] = "1" + texts[8];  // a digit more in front: another number
  texts[9] = "";              // not answered
  // A digit more at the end of the fraction: another number.
  texts[10] += texts[10].find(',') == std::string::npos ? ",1" : "1";
  texts[11] = "2e";
  // The views point into texts, which must stay alive and unchanged until MarkCard returns.
  std::array<std::string_view, kExamplesPerCard> typed;
  for (size_t i = 0; i < typed.size(); ++i) typed[i] = texts[i];

  const CardMarks marks = MarkCard(card, typed);
  // Positions 0 to 6 are right, and only kRight counts, so right is 7. Two wrong answers, one
  // empty answer and two non-numbers add nothing to the score.
  const Mark expected[kExamplesPerCard] = {
      Mark::kRight, Mark::kRight,      Mark::kRight, Mark::kRight, Mark::kRight, Mark::kRight,
      Mark::kRight, Mark::kNotANumber, Mark::kWrong, Mark::kEmpty, Mark::kWrong, Mark::kNotANumber};
  for (size_t i = 0; i < typed.size(); ++i) {
    EXPECT_EQ(marks.marks[i].mark, expected[i]) << "position " << i + 1 << ": typed \"" << typed[i]
                                                << "\" for " << card.examples[i].AnswerText();
  }
  EXPECT_EQ(marks.right, 7);
  // The score text has the form "Верно <right> из <examples per card>".
  EXPECT_EQ(marks.ScoreText(), "Верно 7 из 12");
}

// The answers of 1008 cards drawn by the real generators, 48 of every set at every level, from
// card numbers spread over the range.
std::vector<Card> DrawCards() {
  // 7 sets times 3 levels times 48 cards (first to first + 47) gives 1008 cards.
  std::vector<Card> cards;
  for (int action = 1; action <= 7; ++action) {
    for (int level = 1; level <= 3; ++level) {
      RunContext ctx;
      // The start number moves with set and level but stays within 1..9900. For set 1, level 1:
      // 1237 + 311 = 1548, so cards 1549 to 1596. For set 7, level 3: 8659 + 933 = 9592, so cards
      // 9593 to 9640. Seeds run from 5011 to 5073, one per pair.
      const int first = 1 + (action * 1237 + level * 311) % 9900;
      CardRunRequest request =
          RequestOf({action, level, first, first + 47}, 5000 + 10 * action + level, MakeExample);
      CardRun run = MakeCardRun(request, ctx);
      // EXPECT rather than ASSERT, since ASSERT cannot return from a function with a value. A run
      // that fails gives fewer cards, which the caller's size check then reports.
      EXPECT_TRUE(run.Completed()) << "set " << action << " level " << level << ": " << run.error;
      cards.insert(cards.end(), run.cards.begin(), run.cards.end());
    }
  }
  return cards;
}

// Each way of typing, built from the printed text alone.
std::string WithPoint(std::string text) {
  // Each comma becomes a point, so "2,5" is typed as "2.5".
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}
std::string WithTrailingZero(const std::string& text) {
  // "3" becomes "3,0" and "2,5" becomes "2,50"; the table marks both forms right.
  return text + (text.find(',') == std::string::npos ? ",0" : "0");
}
std::string WithLastDigitChanged(std::string text) {
  char& last = text.back();
  // The last digit goes up by one, and 9 wraps to 0: "2,5" becomes "2,6" and "19" becomes "10".
  // The printed text must be non-empty for back() to be valid.
  last = last == '9' ? '0' : static_cast<char>(last + 1);
  return text;
}

// One way of typing every answer of a card, with the right count, per-answer mark and score text
// it must produce.
struct Typing {
  const char* name;
  std::string (*type)(const std::string& printed);
  int right;  // of 12
  Mark mark;
  const char* score;
};

TEST(CardMarks, EveryAnswerOfRandomCardsTypedFourWays) {
  const std::vector<Card> cards = DrawCards();
  ASSERT_EQ(cards.size(), 1008u);
  const Typing typings[] = {
      {"with a comma", [](const std::string& p) { return p; }, 12, Mark::kRight, "Верно 12 из 12"},
      {"with a point", [](const std::string& p) { return WithPoint(p); }, 12, Mark::kRight,
       "Верно 12 из 12"},
      {"with a trailing zero", [](const std::string& p) { return WithTrailingZero(p); }, 12,
       Mark::kRight, "Верно 12 из 12"},
      {"with the last digit changed", [](const std::string& p) { return WithLastDigitChanged(p); },
       0, Mark::kWrong, "Верно 0 из 12"},
  };
  // Counted across all cards. The check after each card stops the test after 20 wrong marks, out
  // of up to 1008 × 4 × 12 = 48384, so a broken checker does not flood the output.
  int failures = 0;
  for (const Card& card : cards) {
    for (const Typing& typing : typings) {
      std::array<std::string, kExamplesPerCard> texts;
      std::array<std::string_view, kExamplesPerCard> typed;
      for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = typing.type(card.examples[i].AnswerText());
        typed[i] = texts[i];
      }
      const CardMarks marks = MarkCard(card, typed);
      EXPECT_EQ(marks.right, typing.right) << "card " << card.number << " " << typing.name;
      EXPECT_EQ(marks.ScoreText(), typing.score);
      for (size_t i = 0; i < typed.size(); ++i) {
        if (marks.marks[i].mark == typing.mark) continue;
        ADD_FAILURE() << "card " << card.number << " position " << i + 1 << " " << typing.name
                      << ": typed \"" << typed[i] << "\" for " << card.examples[i].AnswerText()
                      << " gets \"" << marks.marks[i].ShownText() << "\"";
        ++failures;
      }
      ASSERT_LT(failures, 20) << "stopping after 20 wrong marks";
    }
  }
}

// Every answer of the random cards but 0, typed with a minus in front (as a hyphen and as the
// true minus), is wrong.
TEST(CardMarks, EveryAnswerOfRandomCardsTypedWithAMinusIsWrong) {
  // An answer of 0 is skipped because "-0" and "−0,000" count as right for 0.
  int checked = 0;
  for (const Card& card : DrawCards()) {
    for (const Example& example : card.examples) {
      const std::string printed = example.AnswerText();
      if (printed == "0") continue;
      // Both the ASCII hyphen and U+2212 MINUS SIGN are tried, because the table accepts each as a
      // sign.
      for (const char* minus : {"-", "\u2212"}) {
        const std::string typed = minus + printed;
        EXPECT_EQ(MarkAnswer(typed, printed).mark, Mark::kWrong)
            << "card " << card.number << ": " << typed << " for " << printed;
        ++checked;
      }
    }
  }
  // At most 1008 × 12 × 2 = 24192 checks are made, so more than 20000 means more than 10000
  // answers were not 0 and the minus really was tested widely.
  EXPECT_GT(checked, 20000);
}

}  // namespace
}  // namespace dc
