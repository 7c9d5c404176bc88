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

// The whole text of a pane and, for each of its paragraphs, the ranges that are not regular.
//
// A text document pays for every paragraph it holds, and the pane keeps a layout object for
// each. Lines therefore share a paragraph, each after a line separator, and a paragraph begins
// only at an empty line (a paragraph cannot end in one) once the one before holds a few cards'
// lines: a run of 9999 cards is two thousand paragraphs, not ten thousand. The pane lays out a
// whole paragraph when any of it is shown, so they stay short enough for that to go unnoticed.
// The styles are laid over each paragraph's layout, where a change of style costs nothing per
// piece.
struct PaneText {
  QString text;
  std::vector<QList<QTextLayout::FormatRange>> styles;
};

PaneText ToPaneText(const Document& document) {
  std::array<QTextCharFormat, 3> formats;
  formats[static_cast<int>(TextStyle::kBold)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontItalic(true);

  // Every UTF-8 byte gives at most one UTF-16 unit, and every line at most one separator.
  qsizetype capacity = 0;
  for (const auto& line : document.Lines()) {
    capacity += 1;
    for (const auto& run : line.runs) capacity += static_cast<qsizetype>(run.text.size());
  }
  PaneText pane{QString(capacity, Qt::Uninitialized),
                std::vector<QList<QTextLayout::FormatRange>>(1)};
  QChar* out = pane.text.data();
  constexpr int kParagraphLines = 60;
  int position = 0;  // in the paragraph, in UTF-16 units
  int lines = 0;     // in the paragraph
  bool first = true;
  for (const auto& line : document.Lines()) {
    if (!first) {
      if (line.runs.empty() && lines >= kParagraphLines) {
        *out++ = QChar::ParagraphSeparator;
        pane.styles.emplace_back();
        position = 0;
        lines = 0;
      } else {
        *out++ = QChar::LineSeparator;
        ++position;
      }
    }
    first = false;
    ++lines;
    for (const auto& run : line.runs) {
      QChar* const start = out;
      out = AppendUtf16(run.text, out);
      const int length = static_cast<int>(out - start);
      if (run.style != TextStyle::kRegular) {
        auto& ranges = pane.styles.back();
        const QTextCharFormat& format = formats[static_cast<int>(run.style)];
        if (!ranges.isEmpty() && ranges.back().start + ranges.back().length == position &&
            ranges.back().format == format) {
          ranges.back().length += length;
        } else {
          ranges.append({position, length, format});
        }
      }
      position += length;
    }
  }
  pane.text.truncate(out - pane.text.constData());
  return pane;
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
  const PaneText pane = ToPaneText(document);
  QTextCursor cursor(text);
  cursor.beginEditBlock();
  cursor.setBlockFormat(block);
  cursor.insertText(pane.text);
  size_t index = 0;
  for (QTextBlock paragraph = text->begin(); paragraph.isValid() && index < pane.styles.size();
       paragraph = paragraph.next(), ++index) {
    if (!pane.styles[index].isEmpty()) paragraph.layout()->setFormats(pane.styles[index]);
  }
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
