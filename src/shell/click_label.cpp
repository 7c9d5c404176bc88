/*
 * Runs on_click after the label's own handling, but only when it is set and the left button is
 * released inside the label.
 */
#include "shell/click_label.h"

#include <QMouseEvent>

namespace dc::shell {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      on_click) {
    on_click();
  }
}

}  // namespace dc::shell
