/*
 * Rebuilds the lines a text document shows as runs of styled text, so tests can compare a pane
 * with expected DocumentLine values. Each block starts a line, and each line separator inside it
 * starts another. A character's style is its fragment format with the layout's extra formats
 * merged over it. Neighbouring characters of one style join into a single run, and PaneLines keeps
 * only the plain text of each line.
 */
#include "pane_lines.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>

namespace dc::shell::test {
namespace {

TextStyle StyleOf(const QTextCharFormat& format) {
  // Bold means a weight of QFont::Bold or more; italic without bold fails the test but still reads
  // as regular.
  const bool bold = format.fontWeight() >= QFont::Bold;
  EXPECT_FALSE(!bold && format.fontItalic()) << "italic without bold";
  if (bold && format.fontItalic()) return TextStyle::kBoldItalic;
  return bold ? TextStyle::kBold : TextStyle::kRegular;
}

}  // namespace

std::vector<DocumentLine> PaneDocumentLines(const QTextDocument* document) {
  std::vector<DocumentLine> lines;
  // The lambda appends to the last line, so a line must exist first; each block adds one before
  // any character.
  const auto add = [&lines](TextStyle style, QChar character) {
    auto& runs = lines.back().runs;
    const std::string text = QString(character).toStdString();
    if (!runs.empty() && runs.back().style == style) {
      runs.back().text += text;
    } else {
      runs.push_back({style, text});
    }
  };
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    lines.emplace_back();
    const QString text = block.text();
    // Read through at(): a format reaching past its paragraph fails the test.
    std::vector<QTextCharFormat> shown(static_cast<size_t>(text.size()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      // Fragment positions count from the document start, so the block's position is subtracted to
      // index into this block's text.
      const int start = it.fragment().position() - block.position();
      for (int i = 0; i < it.fragment().length(); ++i) {
        shown.at(static_cast<size_t>(start + i)) = it.fragment().charFormat();
      }
    }
    // Layout formats are merged after the fragment formats, so their properties override the
    // fragment's on the characters they cover.
    for (const auto& range : block.layout()->formats()) {
      for (int i = range.start; i < range.start + range.length; ++i) {
        shown.at(static_cast<size_t>(i)).merge(range.format);
      }
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
      // The separator joins no run; for "a", a separator, then "b", the block yields two lines,
      // "a" and "b".
      if (text[i] == QChar::LineSeparator) {
        lines.emplace_back();
      } else {
        add(StyleOf(shown.at(static_cast<size_t>(i))), text[i]);
      }
    }
  }
  return lines;
}

std::vector<DocumentLine> PaneDocumentLines(const QPlainTextEdit* pane) {
  return PaneDocumentLines(pane->document());
}

QStringList PaneLines(const QPlainTextEdit* pane) {
  QStringList lines;
  for (const auto& line : PaneDocumentLines(pane))
    lines.append(QString::fromStdString(line.Text()));
  return lines;
}

}  // namespace dc::shell::test
