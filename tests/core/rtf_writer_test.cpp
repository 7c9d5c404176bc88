#include "core/rtf_writer.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(RtfWriter, CyrillicSignsAndNoBreakSpaceAsWindows1251) {
  Document doc;
  doc.SetStyle(TextStyle::kBoldItalic);
  doc.AppendLine("Вариант 6.3.");
  doc.SetStyle(TextStyle::kBold);
  doc.Append(" \u00B7 ");
  doc.SetStyle(TextStyle::kRegular);
  doc.AppendLine("1)\u00A00,25 {x} \\ ё №");
  const std::string rtf = WriteRtf(doc);
  EXPECT_EQ(rtf.find("{\\rtf1\\ansi\\ansicpg1251"), 0u);
  EXPECT_NE(rtf.find("\\fcharset204 Times New Roman;"), std::string::npos);
  EXPECT_NE(rtf.find("\\fs24"), std::string::npos);
  EXPECT_NE(rtf.find("\\b\\i \\'c2\\'e0\\'f0\\'e8\\'e0\\'ed\\'f2 6.3.\\par"), std::string::npos);
  EXPECT_NE(rtf.find("\\b\\i0  \\'b7 "), std::string::npos);
  EXPECT_NE(rtf.find("1)\\~0,25 \\{x\\} \\\\ \\'b8 \\'b9\\par"), std::string::npos);
  for (const char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "RTF must be ASCII";
}

TEST(RtfWriter, OneParagraphPerLineWithTheDocumentAlignment) {
  Document doc;
  doc.SetAlignment(Alignment::kCenter);
  doc.AppendLine("a");
  doc.AppendLine("");
  doc.AppendLine("b");
  const std::string rtf = WriteRtf(doc);
  size_t count = 0;
  for (size_t at = rtf.find("\\par\r\n"); at != std::string::npos;
       at = rtf.find("\\par\r\n", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 3u);
  EXPECT_NE(rtf.find("\\pard\\qc"), std::string::npos);
  EXPECT_EQ(rtf.find("\\ql"), std::string::npos);
}

TEST(RtfWriter, CharactersOutsideTheCodePageAsUnicodeEscapes) {
  Document doc;
  doc.AppendLine("≤ €");
  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("\\u8804?"), std::string::npos);
  EXPECT_NE(rtf.find("\\'88"), std::string::npos);  // the euro sign has a byte in 1251
}

}  // namespace
}  // namespace dc
