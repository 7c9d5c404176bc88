#include "shell/document_view.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <array>

namespace dc::shell {

QFont PaneFont() {
  QFont font(QStringLiteral("Times New Roman"), 12);
  font.setStyleHint(QFont::Serif);
  return font;
}

QTextDocument* ToTextDocument(const Document& document, const QFont& font, QObject* parent) {
  auto* text = new QTextDocument(parent);
  text->setUndoRedoEnabled(false);
  text->setDefaultFont(font);

  QTextBlockFormat block;
  block.setAlignment(document.GetAlignment() == Alignment::kCenter ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft);
  std::array<QTextCharFormat, 3> formats;
  formats[static_cast<int>(TextStyle::kBold)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontItalic(true);

  // A text document pays for every paragraph it holds, so consecutive lines share one
  // paragraph, each after a line separator, and only an empty line stands alone: a card is
  // two paragraphs, not fourteen. Neighbouring runs of one style go in as one piece.
  QTextCursor cursor(text);
  cursor.beginEditBlock();
  cursor.setBlockFormat(block);
  QString piece;
  TextStyle piece_style = TextStyle::kRegular;
  const auto flush = [&] {
    if (!piece.isEmpty()) cursor.insertText(piece, formats[static_cast<int>(piece_style)]);
    piece.clear();
  };
  bool first = true;
  bool previous_empty = false;
  for (const auto& line : document.Lines()) {
    const bool empty = line.runs.empty();
    if (!first) {
      piece += empty || previous_empty ? QChar::ParagraphSeparator : QChar::LineSeparator;
    }
    first = false;
    previous_empty = empty;
    for (const auto& run : line.runs) {
      if (run.style != piece_style) {
        flush();
        piece_style = run.style;
      }
      piece += QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
    }
  }
  flush();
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
