#include "core/documents/rtf_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A byte that is not UTF-8 becomes one replacement character; the text after it is kept.
TEST(RtfWriter, MalformedUtf8AsReplacementCharacters) {
  Document doc;
  doc.AppendLine(
      "a\xFF"
      "b\xD0"
      "c\xE2\x82");
  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("a\\u-3?b\\u-3?c\\u-3?\\u-3?\\par"), std::string::npos) << rtf;
}

TEST(RtfWriter, A4WithMarginsOfTwoCentimetres) {
  const std::string rtf = WriteRtf(Document{});
  // 210 x 297 mm and 20 mm in twips.
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos);
  EXPECT_NE(rtf.find("\\margl1134\\margr1134\\margt1134\\margb1134"), std::string::npos);
  EXPECT_LT(rtf.find("\\paperw"), rtf.find("\\pard"));
}

// Each line of a block keeps with the next one but its last; empty lines end blocks and keep
// with nothing. Every line of a block is kept whole.
TEST(RtfWriter, BlocksBetweenEmptyLinesKeepTogether) {
  const struct {
    std::vector<const char*> lines;
    const char* keeps;  // per paragraph: n keep with next, k keep whole only, - neither
  } cases[] = {
      {{"Вариант 1.1.", "1) a;", "12) b.", "", "Вариант 1.2.", "1) c.", ""}, "nnk-nk-"},
      {{"1.1.", "1) 2; 2) 3.", "", "1.2.", "1) 4.", ""}, "nk-nk-"},
      {{"a", "b"}, "nk"},
      {{"", "", "a"}, "--k"},
      {{"a"}, "k"},
  };
  for (const auto& c : cases) {
    Document doc;
    for (const char* line : c.lines) doc.AppendLine(line);
    const std::string rtf = WriteRtf(doc);
    std::string keeps;
    for (size_t at = rtf.find("\\pard"); at != std::string::npos; at = rtf.find("\\pard", at + 1)) {
      const std::string controls = rtf.substr(at, rtf.find(' ', at) - at);
      const bool keep = controls.find("\\keep\\") != std::string::npos ||
                        controls.find("\\keep ") != std::string::npos;
      const bool keep_next = controls.find("\\keepn") != std::string::npos;
      keeps += keep_next ? (keep ? 'n' : '?') : (keep ? 'k' : '-');
    }
    EXPECT_EQ(keeps, c.keeps) << c.lines.front();
  }
}

// One step of building a document: a style, then text appended as a whole line or to the open
// line.
struct Step {
  TextStyle style;
  bool whole_line;
  const char* text;
};

// The command line writes its RTF files while the run goes, through RtfDocument: for every mix
// of appends it must write what the window saves from the finished document.
TEST(RtfDocument, WritesWhatWriteRtfWritesForTheSameAppends) {
  constexpr TextStyle kR = TextStyle::kRegular;
  constexpr TextStyle kB = TextStyle::kBold;
  constexpr TextStyle kBI = TextStyle::kBoldItalic;
  const std::vector<std::vector<Step>> cases = {
      {},
      {{kR, false, "open last line"}},
      {{kBI, true, "Вариант 4.1."},
       {kBI, false, "1) 0,5"},
       {kB, false, " \u00B7 "},
       {kR, false, "2;\r\n"},
       {kR, false, "2) 3 : 4.\r\n"},
       {kR, true, ""},
       {kBI, true, "4.2."},
       {kR, true, ""}},
      {{kR, true, ""}, {kR, true, ""}, {kB, true, "after two empty lines"}},
      {{kR, false, "a"}, {kR, false, "b"}, {kB, false, ""}, {kR, false, "c\nd"}},
      {{kB, false, "x"}, {kR, false, ""}, {kB, false, "y"}},
  };
  for (const Alignment alignment : {Alignment::kLeft, Alignment::kCenter}) {
    for (size_t i = 0; i < cases.size(); ++i) {
      Document document;
      RtfDocument streamed;
      streamed.AppendLine("stale");
      streamed.Clear();
      document.SetAlignment(alignment);
      streamed.SetAlignment(alignment);
      for (const Step& step : cases[i]) {
        for (DocumentSink* sink :
             {static_cast<DocumentSink*>(&document), static_cast<DocumentSink*>(&streamed)}) {
          sink->SetStyle(step.style);
          if (step.whole_line) {
            sink->AppendLine(step.text);
          } else {
            sink->Append(step.text);
          }
        }
      }
      EXPECT_EQ(streamed.Finish().ToString(), WriteRtf(document)) << "case " << i;
    }
  }
}

}  // namespace
}  // namespace dc
