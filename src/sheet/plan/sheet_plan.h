#pragma once

#include <string>
#include <vector>

#include "core/run/run_model.h"
#include "sheet/plan/sheet_choices.h"
#include "sheet/plan/sheet_page.h"

namespace dc {

// The sheets for cutting, laid out once for every face: where each text, line and code of
// every page lies. The window's preview, its printer, the command line's PDF files and the
// page's print all paint the same plan, so a key and its settings give the same pages
// everywhere. Lengths are in points (1/72 inch) from the paper's top left corner.

// The layout of both sheets of a run. The run must outlive the plan.
class SheetPlan {
 public:
  SheetPlan(const CardRun& run, const SheetOptions& options);

  const SheetOptions& Options() const { return options_; }
  // Whether every card fits its cell at the chosen count and type size.
  bool CardsFit() const { return fits_; }
  // The largest count a page holds at the chosen type size and the other choices; 0: none.
  int LargestFittingCount() const;
  // The Russian words for a count that does not fit, naming the largest that does; empty when
  // it fits.
  std::string NoFitText() const;

  // The type size of the cards: the chosen one, or larger where the cell has room.
  double CardFontSize() const { return card_size_; }
  int PageCount(SheetKind kind) const;
  // The cell of the `slot`-th card of a page (row by row), and the area inside the margins.
  SheetRect CellRect(int slot) const;
  SheetRect PrintableArea() const { return area_; }

  // Everything on one page.
  SheetPage Page(SheetKind kind, int page) const;

 private:
  struct CardLines;
  void MeasureRun();
  void ChooseCardSize();
  bool CardFitsAt(const SheetRect& inner, double size, double pitch_factor) const;
  CardLines LinesOf(const Card& card, double size) const;
  double LineWidth(const CardLines& lines, size_t index, double size) const;
  void PlaceCard(SheetPage& page, const Card& card, const SheetRect& cell) const;
  void MeasureAnswers();
  void PlaceAnswersPage(SheetPage& page, int page_index) const;
  void MeasureTable();
  void PlaceTablePage(SheetPage& page, int page_index) const;
  void PlacePageLine(SheetPage& page, const SheetRect& area, SheetKind kind, int page_index,
                     size_t first_card, size_t last_card) const;
  std::string CheckAddressOf(const Card& card) const;

  const CardRun& run_;
  SheetOptions options_;
  int columns_ = 2;
  int rows_ = 3;
  double paper_width_ = 0;
  double paper_height_ = 0;
  SheetRect area_;
  SheetRect inner_;  // the first cell less its padding, relative to the cell's corner
  bool fits_ = false;
  double card_size_ = 12;
  double pitch_ = 0;  // baseline to baseline on the cards
  // The widest texts of the run at 1 pt (widths grow with the size), for the fit rule.
  double header_em_ = 0;  // "Вариант 7.17.", bold
  double number_em_ = 0;  // "7.17.", bold
  double title_em_ = 0;
  double key_width_ = 0;            // the key at its own size, in points
  std::vector<double> example_em_;  // the widest example at each position, blank included
  double blank_em_ = 0;             // the answer blank
  double answer_em_ = 0;            // "8,737"
  double answer_item_em_ = 0;       // "12) 8,737"
  // Answers in blocks.
  int answers_per_row_ = 3;
  double answer_cell_width_ = 0;
  double block_width_ = 0;
  double block_height_ = 0;
  int block_columns_ = 1;
  int block_rows_ = 1;
  // Answers in a table.
  bool table_landscape_ = false;
  double table_size_ = 10;
  double table_first_width_ = 0;
  double table_column_width_ = 0;
  int table_rows_ = 1;
};

// The largest count that fits `options` at their type size; 0 when none does.
int LargestFittingCount(const CardRun& run, SheetOptions options);

}  // namespace dc
