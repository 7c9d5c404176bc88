/*
 * Shows one page of a sheet layout scaled to fit the widget, and turns keys and wheel turns into
 * page requests through on_page_wanted; page_ itself changes only through Show.
 */
#include "shell/sheet_page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace dc::shell {
namespace {

constexpr int kPaperGap = 8;  // pixels around the paper

}  // namespace

SheetPageView::SheetPageView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(210, 297);
  setAccessibleName(QStringLiteral("Страница"));
}

// Only the pointer is kept, so the layout must stay alive while it is shown.
void SheetPageView::Show(const sheet::SheetLayout* layout, sheet::SheetKind kind, int page) {
  layout_ = layout;
  kind_ = kind;
  page_ = page;
  update();
}

void SheetPageView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Dark));
  if (!layout_) return;
  const QSizeF paper = layout_->PaperSize(kind_);
  // The smaller ratio keeps the whole paper visible with kPaperGap on each side; a 400x600 widget
  // and 210x297 paper give min(384/210, 584/297) = min(1.83, 1.97) = 1.83.
  const double scale = std::min((width() - 2.0 * kPaperGap) / paper.width(),
                                (height() - 2.0 * kPaperGap) / paper.height());
  // A widget too small for the gaps shows only the dark background.
  if (scale <= 0) return;
  const QSizeF shown = paper * scale;
  const QPointF corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
  painter.fillRect(QRectF(corner, shown), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Translating and then scaling lets the layout paint in paper units.
  painter.translate(corner);
  painter.scale(scale, scale);
  painter.setPen(Qt::black);
  layout_->PaintPage(painter, kind_, page_);
}

void SheetPageView::keyPressEvent(QKeyEvent* event) {
  int wanted = page_;
  switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Down:
      ++wanted;
      break;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
      --wanted;
      break;
    case Qt::Key_Home:
      wanted = 0;
      break;
    case Qt::Key_End:
      // With no layout End asks for page 0; no bounds are checked here, so Up on page 0 asks for
      // -1.
      wanted = layout_ ? layout_->PageCount(kind_) - 1 : 0;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  if (on_page_wanted) on_page_wanted(wanted);
}

void SheetPageView::wheelEvent(QWheelEvent* event) {
  // One notch is 120; turning away (positive) asks for an earlier page, and a delta below a whole
  // notch is dropped.
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0 && on_page_wanted) on_page_wanted(page_ - steps);
}

}  // namespace dc::shell
