#include "core/document.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(Document, AppendedTextJoinsTheOpenLineUntilALineBreak) {
  Document doc;
  doc.SetStyle(TextStyle::kBoldItalic);
  doc.AppendLine("Вариант 1.5.");
  doc.Append("1) 0,35");
  doc.SetStyle(TextStyle::kRegular);
  doc.Append(" + ");
  doc.Append("0,4;\r\n");
  doc.Append("2) 1 + 2.\r\n");
  doc.AppendLine("");
  ASSERT_EQ(doc.LineCount(), 4u);
  EXPECT_EQ(doc.LineTexts(),
            (std::vector<std::string>{"Вариант 1.5.", "1) 0,35 + 0,4;", "2) 1 + 2.", ""}));
  const std::vector<TextRun> expected = {{TextStyle::kBoldItalic, "1) 0,35"},
                                         {TextStyle::kRegular, " + 0,4;"}};
  EXPECT_EQ(doc.Lines()[1].runs, expected);
  EXPECT_TRUE(doc.Lines()[3].runs.empty());
}

TEST(Document, AppendLineClosesAnOpenLineFirst) {
  Document doc;
  doc.Append("open");
  doc.AppendLine("next");
  EXPECT_EQ(doc.LineTexts(), (std::vector<std::string>{"open", "next"}));
}

TEST(Document, ClearKeepsStyleAndAlignment) {
  Document doc;
  doc.SetAlignment(Alignment::kCenter);
  doc.SetStyle(TextStyle::kBold);
  doc.AppendLine("x");
  doc.Clear();
  EXPECT_EQ(doc.LineCount(), 0u);
  EXPECT_EQ(doc.GetAlignment(), Alignment::kCenter);
  doc.Append("y");
  EXPECT_EQ(doc.Lines()[0].runs[0].style, TextStyle::kBold);
}

}  // namespace
}  // namespace dc
