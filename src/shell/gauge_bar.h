#pragma once

#include <QProgressBar>

namespace dc::shell {

// A vertical bar filled from the bottom, with the percentage written across it in the colour
// that stands out against whichever part, filled or empty, lies behind each letter.
class GaugeBar : public QProgressBar {
 public:
  explicit GaugeBar(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dc::shell
