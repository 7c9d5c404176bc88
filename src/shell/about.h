#pragma once

#include <QWidget>

class QFrame;
class QPushButton;
class QTextEdit;

namespace dc::shell {

// The small borderless panel with the program's credits, shown over the main window.
class TForm2 : public QWidget {
 public:
  explicit TForm2(QWidget* owner);

  // Shows the panel centred over its owner without blocking it.
  void ShowOver();

  QFrame* Bevel1 = nullptr;
  QTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;
};

}  // namespace dc::shell
