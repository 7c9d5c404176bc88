#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <array>

namespace dc::sheet {

// The counts of cards a page can hold, each a fixed grid of cells.
inline constexpr std::array<int, 5> kCardsPerPageChoices = {1, 2, 4, 6, 8};
// Type sizes in points.
inline constexpr std::array<int, 3> kFontSizeChoices = {12, 14, 16};
// No margin is narrower: most printers cannot print closer to the paper's edge.
inline constexpr double kMinimumMarginMillimetres = 10;

struct SheetSettings {
  int cards_per_page = 6;
  int font_size = 12;
  bool name_line = true;  // "Фамилия, имя … Класс … Дата …" under each card's header
  QPageSize page_size = QPageSize(QPageSize::A4);
  QMarginsF margins{10, 10, 10, 10};  // millimetres, raised to the minimum where narrower
};

// The grid of a count: columns and rows of cells.
struct GridShape {
  int columns;
  int rows;
};
GridShape GridOf(int cards_per_page);

}  // namespace dc::sheet
