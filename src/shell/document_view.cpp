#include "shell/document_view.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <array>
#include <string>

#include "core/cp1251.h"

namespace dc::shell {
namespace {

// Writes UTF-8 `text` as UTF-16 from `out` on; returns the end.
QChar* AppendUtf16(std::string_view text, QChar* out) {
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      *out++ = QLatin1Char(text[i++]);
      continue;
    }
    const char32_t code_point = NextCodePoint(text, i);
    if (QChar::requiresSurrogates(code_point)) {
      *out++ = QChar(QChar::highSurrogate(code_point));
      *out++ = QChar(QChar::lowSurrogate(code_point));
    } else {
      *out++ = QChar(static_cast<char16_t>(code_point));
    }
  }
  return out;
}

// Writes the lines of `document` at `cursor`, a paragraph at a time, and lays the styles of
// each paragraph over its layout, where a change of style costs nothing per piece.
//
// A text document pays for every paragraph it holds, and the pane keeps a layout object for
// each. Lines therefore share a paragraph, each after a line separator, and a paragraph begins
// only at an empty line (a paragraph cannot end in one) once the one before holds a few cards'
// lines: a run of 9999 cards is two thousand paragraphs, not ten thousand. The pane lays out a
// whole paragraph when any of it is shown, so they stay short enough for that to go unnoticed.
void WritePaneText(const Document& document, QTextCursor& cursor) {
  std::array<QTextCharFormat, 3> formats;
  formats[static_cast<int>(TextStyle::kBold)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontItalic(true);

  constexpr int kParagraphLines = 60;
  QString paragraph;
  QList<QTextLayout::FormatRange> styles;  // of the paragraph
  int lines = 0;                           // in the paragraph
  const auto write_paragraph = [&] {
    cursor.insertText(paragraph);
    if (!styles.isEmpty()) {
      styles.squeeze();
      cursor.block().layout()->setFormats(styles);
    }
    paragraph.resize(0);
    styles = {};
    lines = 0;
  };
  bool first = true;
  for (const auto& line : document.Lines()) {
    if (!first) {
      if (line.runs.empty() && lines >= kParagraphLines) {
        write_paragraph();
        cursor.insertBlock();
      } else {
        paragraph.append(QChar::LineSeparator);
      }
    }
    first = false;
    ++lines;
    for (const auto& run : line.runs) {
      const qsizetype start = paragraph.size();
      // Every UTF-8 byte gives at most one UTF-16 unit.
      paragraph.resize(start + static_cast<qsizetype>(run.text.size()));
      paragraph.resize(AppendUtf16(run.text, paragraph.data() + start) - paragraph.constData());
      if (run.style == TextStyle::kRegular) continue;
      const int position = static_cast<int>(start);
      const int length = static_cast<int>(paragraph.size() - start);
      const QTextCharFormat& format = formats[static_cast<int>(run.style)];
      if (!styles.isEmpty() && styles.back().start + styles.back().length == position &&
          styles.back().format == format) {
        styles.back().length += length;
      } else {
        styles.append({position, length, format});
      }
    }
  }
  write_paragraph();
}

}  // namespace

QFont PaneFont() {
  QFont font(QStringLiteral("Times New Roman"), 12);
  font.setStyleHint(QFont::Serif);
  return font;
}

QTextDocument* ToTextDocument(const Document& document, const QFont& font, QObject* parent) {
  auto* text = new QTextDocument(parent);
  text->setDocumentLayout(new QPlainTextDocumentLayout(text));
  text->setUndoRedoEnabled(false);
  text->setDefaultFont(font);
  const Qt::Alignment alignment =
      document.GetAlignment() == Alignment::kCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  // The pane lays its lines out by the document's text option; the paragraphs carry the
  // alignment as well for a copy into a word processor.
  QTextOption option = text->defaultTextOption();
  option.setAlignment(alignment);
  text->setDefaultTextOption(option);
  QTextBlockFormat block;
  block.setAlignment(alignment);
  QTextCursor cursor(text);
  cursor.beginEditBlock();
  cursor.setBlockFormat(block);
  WritePaneText(document, cursor);
  // One change for the layout to take in, for the text and the styles together.
  cursor.endEditBlock();
  return text;
}

std::vector<QString> LineTexts(const Document& document) {
  std::vector<QString> texts;
  texts.reserve(document.LineCount());
  for (const auto& line : document.Lines()) texts.push_back(QString::fromStdString(line.Text()));
  return texts;
}

}  // namespace dc::shell
