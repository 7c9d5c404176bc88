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

  QTextCursor cursor(text);
  cursor.beginEditBlock();
  cursor.setBlockFormat(block);
  bool first = true;
  for (const auto& line : document.Lines()) {
    if (!first) cursor.insertBlock(block);
    first = false;
    for (const auto& run : line.runs) {
      cursor.insertText(QString::fromUtf8(run.text), formats[static_cast<int>(run.style)]);
    }
  }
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
