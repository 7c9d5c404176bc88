#pragma once

#include <QPlainTextEdit>

namespace dc::shell {

// A read-only view of a document that is read from the keyboard as well: the arrows, PgUp and
// PgDn scroll, Ctrl+Home and Ctrl+End go to either end, Ctrl+A and Ctrl+C select and copy.
// A copy carries the styles the pane shows, for pasting into a word processor.
//
// Only what is shown is laid out: a run of 9999 cards is laid out a screen at a time as it is
// scrolled through, not as a whole in the background after every run.
class DocumentPane : public QPlainTextEdit {
 public:
  explicit DocumentPane(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace dc::shell
