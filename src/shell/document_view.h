#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/documents/document.h"

class QObject;
class QTextDocument;

namespace dc::shell {

// The font of both panes and of the printed pages.
QFont PaneFont();

// Writes the lines it is given straight into a new text document for a pane, with their
// styles: nothing else holds them on the way, so a run is written into a pane without a copy
// of its lines. The alignment must be set before the first line.
//
// A text document pays for every paragraph it holds, and the pane keeps a layout object for
// each. Lines therefore share a paragraph, each after a line separator, and a paragraph begins
// only at an empty line (a paragraph cannot end in one) once the one before holds a few cards'
// lines: a run of 9999 cards is two thousand paragraphs, not ten thousand. The pane lays out a
// whole paragraph when any of it is shown, so they stay short enough for that to go unnoticed.
// The styles of a paragraph are laid over its layout, where a change of style costs nothing per
// piece.
class PaneTextWriter : public DocumentSink {
 public:
  // The text document is made with `font` as its own and `parent` as its owner.
  PaneTextWriter(const QFont& font, QObject* parent);
  ~PaneTextWriter() override;

  void SetStyle(TextStyle style) override { style_ = style; }
  void SetAlignment(Alignment alignment) override;

  // The text document with every line written, in one change for its layout to take in.
  QTextDocument* Take();

 private:
  void StartLine() override;
  void AddText(std::string_view text) override;
  void EndLine() override;
  void RemoveLines() override;
  void WriteParagraph();

  QTextDocument* text_;
  QTextCursor cursor_;
  std::array<QTextCharFormat, 3> formats_;
  TextStyle style_ = TextStyle::kRegular;
  std::u16string paragraph_;                // the paragraph being written
  QList<QTextLayout::FormatRange> styles_;  // of the paragraph
  int lines_ = 0;                           // in the paragraph
  bool first_line_ = true;
  bool break_pending_ = false;  // a line has begun after another
};

// A new text document with the lines, styles and alignment of `document`.
QTextDocument* ToTextDocument(const Document& document, const QFont& font, QObject* parent);

// The text of every line.
std::vector<QString> LineTexts(const Document& document);

}  // namespace dc::shell
