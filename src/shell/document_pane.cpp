#include "shell/document_pane.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace dc::shell {

DocumentPane::DocumentPane(QWidget* parent) : QTextEdit(parent) {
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
  QTextEdit::keyPressEvent(event);
}

}  // namespace dc::shell
