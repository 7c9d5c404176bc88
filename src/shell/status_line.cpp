/*
 * Keeps the last text even while the bar is hidden, so Show(true) puts the latest text back.
 */
#include "shell/status_line.h"

#include <QStatusBar>

namespace dc::shell {

void StatusLine::SetText(const QString& text) {
  text_ = text;
  if (shown_) bar_.showMessage(text_);
}

void StatusLine::Show(bool shown) {
  shown_ = shown;
  if (shown) {
    bar_.showMessage(text_);
  } else {
    bar_.clearMessage();
  }
}

}  // namespace dc::shell
