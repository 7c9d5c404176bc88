#pragma once

#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "sheet/sheet_content.h"
#include "sheet/sheet_settings.h"

class QPainter;

namespace dc::sheet {

enum class SheetKind { kCards, kAnswers };

// Where everything of both sheets lies, in points from the paper's top left corner. The
// preview, the printer and the PDF writer all paint through it, so what is previewed is what
// is printed.
//
// Cards: the printable area split into a fixed grid of equal cells, at the same place on every
// page, dashed cut lines between them; each card in a cell of its own, never more than fits.
// Answers: blocks of equal size in a grid, a block never split, the series key at the top of
// every page.
class SheetLayout {
 public:
  // `content` must outlive the layout.
  SheetLayout(const SheetContent& content, const SheetSettings& settings);

  const SheetSettings& Settings() const { return settings_; }
  QSizeF PaperSize() const { return paper_; }

  // Whether every card fits its cell at the settings' count and size.
  bool CardsFit() const {
    return card_size_.width() <= cell_inner_.width() && card_size_.height() <= cell_inner_.height();
  }
  int PageCount(SheetKind kind) const;
  // The cell of the `slot`-th card of a page (row by row).
  QRectF CellRect(int slot) const;
  // The area inside the margins.
  QRectF PrintableArea() const { return area_; }

  // Paints one page onto `painter`, whose units are points with the origin at the paper's
  // top left corner.
  void PaintPage(QPainter& painter, SheetKind kind, int page) const;

 private:
  void MeasureCards();
  void MeasureAnswers();
  void PaintCard(QPainter& painter, const SheetCard& card, const QRectF& cell) const;
  void PaintCutLines(QPainter& painter) const;
  void PaintAnswersPage(QPainter& painter, int page) const;

  const SheetContent& content_;
  SheetSettings settings_;
  GridShape grid_{};
  QSizeF paper_;
  QRectF area_;
  QRectF cell_inner_;  // the first cell less its padding, relative to the cell's corner
  QFont regular_;
  QFont bold_;
  QFont small_;
  double pitch_ = 0;  // distance between baselines
  double ascent_ = 0;
  double small_ascent_ = 0;
  QMarginsF padding_;
  int name_rows_ = 0;  // 0, 1 or 2 printed lines for the name line
  std::vector<QString> name_text_;
  QSizeF card_size_;
  // Answers.
  int answers_per_row_ = 3;
  double answer_cell_width_ = 0;
  QSizeF block_size_;
  int block_columns_ = 1;
  int block_rows_ = 1;
  double blocks_top_ = 0;
};

// The largest count of cards per page that fits at the settings' size, 0 when none does.
int LargestFittingCount(const SheetContent& content, SheetSettings settings);

// "1 карточка", "2 карточки", "6 карточек".
QString CardsText(int count);

// The Russian words for a count that does not fit, naming the largest count that does.
QString NoFitText(const SheetSettings& settings, int largest_fitting);

}  // namespace dc::sheet
