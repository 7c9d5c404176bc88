/*
 * Checks the general description text and the description of each of the 7 action sets. It covers
 * line counts and headings, empty lists outside 1..7, exact spacing and punctuation as stored, and
 * a full line-by-line match against test::kGeneralDescription and test::kKindDescriptions.
 */
#include "core/texts/descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/shown_texts.h"

namespace dc {
namespace {

// True when action set `action` holds `line` verbatim among its description lines.
bool Lists(int action, const std::string& line) {
  const auto& lines = KindDescription(action);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Descriptions, LineCountsAndHeadings) {
  const size_t counts[] = {12, 11, 13, 10, 12, 15, 15};
  const char* headings[] = {"Сложение десятичных дробей:",
                            "Вычитание десятичных дробей:",
                            "Сложение и вычитание десятичных дробей",
                            "Умножение десятичных дробей:",
                            "Деление десятичных дробей:",
                            "Умножение и деление десятичных дробей",
                            "Все действия с десятичными дробями"};
  for (int action = 1; action <= 7; ++action) {
    ASSERT_EQ(KindDescription(action).size(), counts[action - 1]) << "set " << action;
    EXPECT_EQ(KindDescription(action).front(), headings[action - 1]);
  }
  // Action numbers outside 1..7 yield an empty list rather than an error.
  EXPECT_TRUE(KindDescription(0).empty());
  EXPECT_TRUE(KindDescription(8).empty());
}

TEST(Descriptions, TextsAsWrittenIncludingTheirSlips) {
  const auto& general = GeneralDescription();
  ASSERT_EQ(general.size(), 7u);
  EXPECT_EQ(general[4], "");
  EXPECT_NE(general[6].find("после просмтра можно"), std::string::npos);
  // Sets 3 and 7 hold this line with a double space and set 2 with a single one. The comparison is
  // exact, so any change in spacing breaks it.
  EXPECT_TRUE(Lists(3, "- вычитание дробных чисел разной  разрядности;"));
  EXPECT_TRUE(Lists(7, "- вычитание дробных чисел разной  разрядности;"));
  EXPECT_TRUE(Lists(2, "- вычитание дробных чисел разной разрядности;"));
  EXPECT_TRUE(Lists(5, "- деление единицы на дробное число"));  // no semicolon
  for (int action : {5, 6, 7}) EXPECT_TRUE(Lists(action, "- деление целого числа на дробное;"));
  // Set 6 pairs two actions and set 7 has four, so 6 and 3 examples per action both make the 12
  // examples of a card.
  EXPECT_EQ(KindDescription(6)[1], "(по 6 примеров на каждое действие):");
  EXPECT_EQ(KindDescription(7)[1], "(по 3 примера на каждое действие):");
}

// Every line of every description against the texts written out in the test.
TEST(Descriptions, EveryLineAsTheTeacherReadsIt) {
  EXPECT_EQ(GeneralDescription(), test::kGeneralDescription);
  for (int action = 1; action <= 7; ++action) {
    EXPECT_EQ(KindDescription(action), test::kKindDescriptions[action - 1]) << "set " << action;
  }
}

}  // namespace
}  // namespace dc
