/*
 * Checks how Document turns Append and AppendLine calls into lines of styled runs. Append joins
 * the open line until a line break, a style change starts a new run, and AppendLine first closes
 * any open line. The same calls, sent through the shared DocumentSink interface, must leave
 * PlainTextDocument holding the same lines as text. TextBuffer must keep pieces sized around its
 * block size intact across Size, ToString, WriteTo and Clear.
 */
#include "core/documents/document.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/documents/plain_text_document.h"
#include "core/documents/text_buffer.h"

namespace dc {
namespace {

TEST(Document, AppendedTextJoinsTheOpenLineUntilALineBreak) {
  Document doc;
  doc.SetStyle(TextStyle::kBoldItalic);
  doc.AppendLine("Вариант 1.5.");
  doc.Append("1) 0,35");
  doc.SetStyle(TextStyle::kRegular);
  doc.Append(" + ");
  // The regular ' + ' and '0,4;' merge into one run, and '\r\n' closes the line without becoming
  // part of its text.
  doc.Append("0,4;\r\n");
  doc.Append("2) 1 + 2.\r\n");
  // An empty AppendLine still adds a line, with no runs.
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
  // The style set before Clear still applies to the next append.
  EXPECT_EQ(doc.Lines()[0].runs[0].style, TextStyle::kBold);
}

struct Append {
  bool whole_line;
  std::string text;
};

// The command line prints a document through PlainTextDocument: the same lines, each ended by
// "\n", whatever mix of appends built it.
TEST(PlainTextDocument, SameLinesAsTheDocument) {
  // The cases mix '\n', '\r\n', '\r' and '\n' split across two appends, a lone '\r' inside text, a
  // break inside AppendLine and empty appends. Whatever Document makes of each, the plain text
  // must match it.
  const std::vector<std::vector<Append>> cases = {
      {},
      {{false, "open"}},
      {{false, "open"}, {true, "next"}},
      {{true, ""}, {true, ""}},
      {{false, "a\r\n"}, {false, "b\n"}, {false, "c"}},
      {{false, "split\r"}, {false, "\nline"}},
      {{false, "carriage\rinside"}, {true, "x\r"}},
      {{true, "two\nlines"}, {false, "\n"}, {false, "\r\n"}},
      {{false, ""}, {false, ""}, {true, "after empty appends"}},
      {{false, "tail\n"}, {true, "line"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Document document;
    PlainTextDocument plain;
    // Clearing a stale line first checks that Clear empties the plain text.
    plain.AppendLine("stale");
    plain.Clear();
    for (const auto& append : cases[i]) {
      // Both documents are driven through DocumentSink references, so every call goes through the
      // base interface.
      DocumentSink& a = document;
      DocumentSink& b = plain;
      for (DocumentSink* sink : {&a, &b}) {
        if (append.whole_line) {
          sink->AppendLine(append.text);
        } else {
          sink->Append(append.text);
        }
      }
    }
    std::string expected;
    // Expected text is every Document line followed by '\n', so a last line left open is also
    // written with '\n'.
    for (const auto& line : document.LineTexts()) expected += line + "\n";
    EXPECT_EQ(plain.Text(), expected) << "case " << i;
    EXPECT_EQ(plain.Size(), expected.size()) << "case " << i;
    std::ostringstream written;
    EXPECT_TRUE(plain.WriteTo(written));
    EXPECT_EQ(written.str(), expected) << "case " << i;
  }
}

TEST(TextBuffer, KeepsTextAcrossBlocks) {
  TextBuffer buffer;
  std::string expected;
  // Pieces of every size around the block size, so that appends end exactly on a block, run
  // across one and span several.
  const size_t block = TextBuffer::kBlockSize;
  for (const size_t size :
       {size_t{1}, block - 1, size_t{1}, block, size_t{7}, 2 * block + 3, size_t{0}}) {
    std::string piece(size, '\0');
    // Letters follow the absolute offset through a..z, so a byte lost or moved at a block boundary
    // changes the text.
    for (size_t i = 0; i < size; ++i)
      piece[i] = static_cast<char>('a' + (expected.size() + i) % 26);
    buffer.Append(piece);
    expected += piece;
    buffer.Append('!');
    expected += '!';
  }
  EXPECT_EQ(buffer.Size(), expected.size());
  EXPECT_TRUE(buffer.ToString() == expected);
  std::ostringstream written;
  EXPECT_TRUE(buffer.WriteTo(written));
  EXPECT_TRUE(written.str() == expected);
  // After Clear the buffer is empty and takes new text from the start.
  buffer.Clear();
  EXPECT_EQ(buffer.Size(), 0u);
  buffer.Append("again");
  EXPECT_EQ(buffer.ToString(), "again");
}

}  // namespace
}  // namespace dc
