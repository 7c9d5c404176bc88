#pragma once

#include <QLabel>
#include <functional>

namespace dc::shell {

// A label that reports clicks, for the credit line.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> on_click;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace dc::shell
