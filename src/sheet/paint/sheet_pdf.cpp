#include "sheet/paint/sheet_pdf.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace dc::sheet {

bool PaintSheet(QPagedPaintDevice& device, const SheetLayout& layout, SheetKind kind,
                const PageProgress& progress) {
  const QSizeF paper = layout.PaperSize(kind);
  device.setPageLayout(
      QPageLayout(layout.Settings().page_size,
                  paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                  QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double scale = device.logicalDpiX() / 72.0;
  const int pages = layout.PageCount(kind);
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !device.newPage()) return false;
    painter.resetTransform();
    painter.scale(scale, scale);
    layout.PaintPage(painter, kind, page);
    if (progress && !progress(page + 1)) {
      painter.end();
      return false;
    }
  }
  return painter.end();
}

bool WriteSheetPdf(QIODevice& out, const SheetLayout& layout, SheetKind kind, const QString& title,
                   const PageProgress& progress) {
  QPdfWriter writer(&out);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("decimal-cards"));
  return PaintSheet(writer, layout, kind, progress);
}

}  // namespace dc::sheet
