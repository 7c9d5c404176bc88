#include "shell/document_pane.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace dc::shell {
namespace {

const QString kPlainText = QStringLiteral("text/plain");
const QString kHtml = QStringLiteral("text/html");
const QString kOpenDocument = QStringLiteral("application/vnd.oasis.opendocument.text");

// A copied selection. The pane keeps its styles on the layout of each paragraph rather than
// in the text, so they are taken along beside the text and put back into it only when a
// program asks for a rich form (HTML or OpenDocument), which for a whole run takes a while.
class CopiedSelection : public QMimeData {
 public:
  explicit CopiedSelection(const QTextCursor& selection)
      : text_(selection), font_(selection.document()->defaultFont()) {
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    for (QTextBlock block = selection.document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next()) {
      for (const auto& range : block.layout()->formats()) {
        const int from = std::max(block.position() + range.start, start);
        const int to = std::min(block.position() + range.start + range.length, end);
        if (from < to) styles_.push_back({from - start, to - from, range.format});
      }
    }
  }

  QStringList formats() const override { return {kPlainText, kHtml, kOpenDocument}; }
  bool hasFormat(const QString& type) const override { return formats().contains(type); }

 protected:
  QVariant retrieveData(const QString& type, QMetaType /*preferred*/) const override {
    if (type == kPlainText) return text_.toPlainText();
    if (type == kHtml) return Styled()->toHtml();
    if (type == kOpenDocument) {
      QBuffer bytes;
      bytes.open(QIODevice::WriteOnly);
      QTextDocumentWriter(&bytes, "ODF").write(Styled().get());
      return bytes.data();
    }
    return {};
  }

 private:
  std::unique_ptr<QTextDocument> Styled() const {
    auto styled = std::make_unique<QTextDocument>();
    styled->setUndoRedoEnabled(false);
    styled->setDefaultFont(font_);
    QTextCursor cursor(styled.get());
    cursor.beginEditBlock();
    cursor.insertFragment(text_);
    // The font goes into the text too: an OpenDocument file leaves the default font out, and
    // its writer reads the single family rather than the list.
    QTextCharFormat font;
    font.setFontFamilies({font_.family()});
    font.setProperty(QTextFormat::FontFamily, font_.family());
    font.setFontPointSize(font_.pointSizeF());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(font);
    for (const auto& range : styles_) {
      cursor.setPosition(range.start);
      cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(range.format);
    }
    cursor.endEditBlock();
    return styled;
  }

  QTextDocumentFragment text_;
  QFont font_;
  std::vector<QTextLayout::FormatRange> styles_;  // from the start of the selection
};

}  // namespace

DocumentPane::DocumentPane(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setFocusPolicy(Qt::StrongFocus);
}

void DocumentPane::keyPressEvent(QKeyEvent* event) {
  // Without a text cursor to move, the text edit leaves the keys for the ends of the text
  // unused; they scroll there instead.
  if (event->matches(QKeySequence::MoveToStartOfDocument) ||
      event->matches(QKeySequence::MoveToEndOfDocument)) {
    verticalScrollBar()->triggerAction(event->matches(QKeySequence::MoveToStartOfDocument)
                                           ? QAbstractSlider::SliderToMinimum
                                           : QAbstractSlider::SliderToMaximum);
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

QMimeData* DocumentPane::createMimeDataFromSelection() const {
  return new CopiedSelection(textCursor());
}

}  // namespace dc::shell
