#pragma once

#include <QTextEdit>

namespace dc::shell {

// A read-only view of a document that is read from the keyboard as well: the arrows, PgUp and
// PgDn scroll, Ctrl+Home and Ctrl+End go to either end, Ctrl+A and Ctrl+C select and copy.
// A copy carries the styles the pane shows, for pasting into a word processor.
class DocumentPane : public QTextEdit {
 public:
  explicit DocumentPane(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace dc::shell
