#include "shell/gauge_bar.h"

#include <QFontMetrics>
#include <QPainter>

namespace dc::shell {

// Draws itself instead of through the style. The range is fixed at 0..100, the font is shrunk to
// 85%, and the width just fits "100%" plus 8 pixels of margin.
GaugeBar::GaugeBar(QWidget* parent) : QProgressBar(parent) {
  setOrientation(Qt::Vertical);
  setRange(0, 100);
  setValue(0);
  setTextVisible(true);
  QFont gauge_font = font();
  gauge_font.setPointSizeF(gauge_font.pointSizeF() * 0.85);
  setFont(gauge_font);
  setFixedWidth(QFontMetrics(gauge_font).horizontalAdvance(QStringLiteral("100%")) + 8);
}

void GaugeBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect area = rect().adjusted(1, 1, -1, -1);
  const QColor bar(0, 0, 128);
  const QColor empty(Qt::white);
  const int span = maximum() - minimum();
  // An empty range counts as 0% instead of dividing by zero. For value 37 and an area 200 pixels
  // high, 74 pixels are filled from the bottom.
  const double share = span > 0 ? double(value() - minimum()) / span : 0.0;
  const int filled = static_cast<int>(area.height() * share + 0.5);
  const QRect lower(area.left(), area.bottom() - filled + 1, area.width(), filled);
  const QRect upper(area.left(), area.top(), area.width(), area.height() - filled);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.fillRect(upper, empty);
  painter.fillRect(lower, bar);
  // The percentage is truncated, so 99.6% shows as 99%.
  const QString text = QString::number(static_cast<int>(share * 100)) + QLatin1Char('%');
  // The text is drawn twice: navy where it lies over the white part, and white where it lies over
  // the filled part.
  painter.setClipRect(upper);
  painter.setPen(bar);
  painter.drawText(area, Qt::AlignCenter, text);
  painter.setClipRect(lower);
  painter.setPen(empty);
  painter.drawText(area, Qt::AlignCenter, text);
}

}  // namespace dc::shell
