#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include "sheet/paint/sheet_settings.h"
#include "sheet/plan/sheet_plan.h"

class QPainter;

namespace dc::sheet {

using dc::SheetKind;

// The sheets of a run as the window and the PDF writer paint them: the plan of the core, which
// decides where everything lies, painted with Qt. The preview, the printer and the PDF files
// all paint through it, so what is previewed is what is printed, and what the page prints.
class SheetLayout {
 public:
  // `run` must outlive the layout.
  SheetLayout(const CardRun& run, const SheetSettings& settings);

  const SheetSettings& Settings() const { return settings_; }
  const SheetPlan& Plan() const { return plan_; }
  bool CardsFit() const { return plan_.CardsFit(); }
  int PageCount(SheetKind kind) const { return plan_.PageCount(kind); }
  // The paper of a sheet's pages in points, turned as they are printed.
  QSizeF PaperSize(SheetKind kind) const;

  // Paints one page onto `painter`, whose units are points with the origin at the paper's
  // top left corner.
  void PaintPage(QPainter& painter, SheetKind kind, int page) const;

 private:
  SheetSettings settings_;
  SheetPlan plan_;
};

// The sheets' typeface (core/sheet_font.h) at `size` points, as the pages are painted in it.
QFont SheetFont(double size, FontFace face);

// Paints a page of the plan: its texts in the sheets' typeface, its lines and its codes.
void PaintSheetPage(QPainter& painter, const SheetPage& page);

// The Russian words for a count that does not fit, naming the largest count that does.
QString NoFitText(const SheetLayout& layout);

}  // namespace dc::sheet
