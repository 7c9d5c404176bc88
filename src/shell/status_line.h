#pragma once

#include <QString>

class QStatusBar;

namespace dc::shell {

// The text of the window's status line, which may blink: while hidden, the bar shows nothing,
// and the text set in the meantime shows when it comes back.
class StatusLine {
 public:
  explicit StatusLine(QStatusBar& bar) : bar_(bar) {}

  void SetText(const QString& text);
  const QString& Text() const { return text_; }

  void Show(bool shown);
  bool Shown() const { return shown_; }

 private:
  QStatusBar& bar_;
  QString text_;
  bool shown_ = true;
};

}  // namespace dc::shell
