#pragma once

#include <QTextEdit>

namespace dc::shell {

// A read-only view of a document that is read from the keyboard as well: the arrows, PgUp and
// PgDn scroll, Ctrl+Home and Ctrl+End go to either end, Ctrl+A and Ctrl+C select and copy.
class DocumentPane : public QTextEdit {
 public:
  explicit DocumentPane(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace dc::shell
