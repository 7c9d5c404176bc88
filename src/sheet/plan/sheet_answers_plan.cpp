// The answers sheets of the plan: the answers of each card in a block under its header, or a
// table with a row per card and a column per example.
#include <algorithm>
#include <cmath>

#include "core/documents/card_texts.h"
#include "core/texts/texts.h"
#include "sheet/plan/sheet_measures.h"
#include "sheet/plan/sheet_plan.h"

namespace dc {

using namespace sheet_measures;

// Answer cells are answer_item_em_ wide plus a pitch of gap. Up to kAnswersPerRow of them go on a
// row, as many as fit, but never fewer than one. A block holds a header row and the answer rows,
// rounded up (with 7 examples at 3 a row, (7 + 2) / 3 = 3), plus half a pitch to part blocks.
void SheetPlan::MeasureAnswers() {
  const double size = kAnswersSize;
  const double pitch = kTightPitch * size;
  const double gap = pitch;
  answer_cell_width_ = answer_item_em_ * size + gap;
  answers_per_row_ = kAnswersPerRow;
  while (answers_per_row_ > 1 && answers_per_row_ * answer_cell_width_ > area_.width) {
    --answers_per_row_;
  }
  const int rows = (kExamplesPerCard + answers_per_row_ - 1) / answers_per_row_;
  block_width_ = std::max(header_em_ * size + gap, answers_per_row_ * answer_cell_width_);
  block_height_ = pitch * (1 + rows) + pitch / 2;
  // There is at least one column and one row even when a block outgrows the area, so a page never
  // holds zero blocks and nothing divides by zero.
  block_columns_ = std::max(1, static_cast<int>(area_.width / block_width_));
  block_rows_ = std::max(1, static_cast<int>(area_.height / block_height_));
}

void SheetPlan::PlaceAnswersPage(SheetPage& page, int page_index) const {
  const double size = kAnswersSize;
  const double pitch = kTightPitch * size;
  // Cards fill the slots row by row: with 3 columns, slot 4 is column 1 of row 1. Columns split
  // the area's whole width rather than packing at block_width_.
  const size_t per_page = static_cast<size_t>(block_columns_ * block_rows_);
  const size_t first = static_cast<size_t>(page_index) * per_page;
  const size_t end = std::min(first + per_page, run_.cards.size());
  const double column_width = area_.width / block_columns_;
  for (size_t index = first; index < end; ++index) {
    const int slot = static_cast<int>(index - first);
    const Card& card = run_.cards[index];
    const double left = area_.x + (slot % block_columns_) * column_width;
    double baseline = area_.y + (slot / block_columns_) * block_height_ + FontAscent(size);
    page.texts.push_back(
        {left, baseline, size, FontFace::kBold, false, CardHeaderText(run_.action, card.number)});
    for (size_t i = 0; i < card.examples.size(); ++i) {
      const int column = static_cast<int>(i % static_cast<size_t>(answers_per_row_));
      // A new answer row starts at each multiple of answers_per_row_, the first included, so the
      // answers begin one pitch under the header.
      if (column == 0) baseline += pitch;
      page.texts.push_back({left + column * answer_cell_width_, baseline, size, FontFace::kRegular,
                            false, AnswerItemText(card.examples[i])});
    }
  }
  // Only a page that has cards gets the line naming its first and last card.
  if (first < end) PlacePageLine(page, area_, SheetKind::kAnswers, page_index, first, end - 1);
}

// The first column fits its label or the widest card number; example columns fit the heading "12"
// or the widest answer. Portrait at 10 then 9 points is tried, then landscape, and the first size
// at which every column fits is kept. If none fits, landscape at 9 stays set.
void SheetPlan::MeasureTable() {
  const double first_em =
      std::max(TextWidth(Text(TextId::kTableCard), FontFace::kBold, 1), number_em_);
  const double column_em = std::max(TextWidth("12", FontFace::kBold, 1), answer_em_);
  for (const bool landscape : {false, true}) {
    for (const double size : kTableSizes) {
      const double pad = size * 0.6;
      table_landscape_ = landscape;
      table_size_ = size;
      table_first_width_ = first_em * size + 2 * pad;
      table_column_width_ = column_em * size + 2 * pad;
      // Landscape swaps the paper's sides. At size 10, an A4 portrait area 785 pt high holds 785 /
      // 16 = 49 rows, and one of them is the heading.
      const SheetRect area = landscape ? AreaOf(options_, paper_height_, paper_width_)
                                       : AreaOf(options_, paper_width_, paper_height_);
      // A row for the heading, then a row per card.
      table_rows_ = std::max(1, static_cast<int>(area.height / (kTablePitch * size)) - 1);
      if (table_first_width_ + kExamplesPerCard * table_column_width_ <= area.width) return;
    }
  }
}

void SheetPlan::PlaceTablePage(SheetPage& page, int page_index) const {
  // The page is turned before its area is taken, so the area matches the one MeasureTable counted
  // rows in.
  if (table_landscape_) std::swap(page.width, page.height);
  const SheetRect area = AreaOf(options_, page.width, page.height);
  const double size = table_size_;
  const double row = kTablePitch * size;
  const double pad = size * 0.6;
  // Centres the type's height in the row. At size 10, a 16 pt row less 11.07 pt of ascent and
  // descent leaves about 2.46 pt above the type, and the baseline lies one ascent below that.
  const double text_drop = (row - (FontAscent(size) + FontDescent(size))) / 2 + FontAscent(size);
  const size_t first = static_cast<size_t>(page_index) * static_cast<size_t>(table_rows_);
  const size_t end = std::min(first + static_cast<size_t>(table_rows_), run_.cards.size());
  const double right = area.x + table_first_width_ + kExamplesPerCard * table_column_width_;
  // Column 0 holds the card numbers; example columns are numbered from 1 as the heading numbers
  // them, and each answer goes in the column of its example's position.
  const auto column_left = [&](int column) {
    return column == 0 ? area.x : area.x + table_first_width_ + (column - 1) * table_column_width_;
  };
  // The heading: the examples' numbers.
  double top = area.y;
  page.texts.push_back(
      {area.x + pad, top + text_drop, size, FontFace::kBold, false, Text(TextId::kTableCard)});
  for (int column = 1; column <= kExamplesPerCard; ++column) {
    page.texts.push_back({column_left(column) + pad, top + text_drop, size, FontFace::kBold, false,
                          std::to_string(column)});
  }
  for (size_t index = first; index < end; ++index) {
    top += row;
    const Card& card = run_.cards[index];
    page.texts.push_back({area.x + pad, top + text_drop, size, FontFace::kBold, false,
                          CardNumberText(run_.action, card.number)});
    for (const Example& example : card.examples) {
      page.texts.push_back({column_left(example.position) + pad, top + text_drop, size,
                            FontFace::kRegular, false, example.AnswerText()});
    }
  }
  const double bottom = top + row;
  // Draws one line above the heading and one under each row; the 1e-6 keeps the bottom line when
  // the summed rows drift just past it.
  for (double y = area.y; y <= bottom + 1e-6; y += row) {
    page.lines.push_back({area.x, y, right, y, kTableLineWidth, false});
  }
  // There are kExamplesPerCard + 2 verticals: each column's left edge, then the right edge.
  for (int column = 0; column <= kExamplesPerCard + 1; ++column) {
    const double x = column <= kExamplesPerCard ? column_left(column) : right;
    page.lines.push_back({x, area.y, x, bottom, kTableLineWidth, false});
  }
  if (first < end) PlacePageLine(page, area, SheetKind::kAnswersTable, page_index, first, end - 1);
}

}  // namespace dc
