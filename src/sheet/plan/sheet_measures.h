#pragma once

// The measures and shapes the plan of the sheets shares between its parts. Lengths in points.

#include <string>
#include <vector>

#include "sheet/plan/sheet_choices.h"
#include "sheet/plan/sheet_page.h"

namespace dc::sheet_measures {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double Mm(double millimetres) {
  return millimetres * kPointsPerMillimetre;
}

// Text keeps this far from a cut line on every side, so that a stack cut a little off the line
// leaves it whole.
constexpr double kCellPadding = Mm(4);
// The key in a card's corner and the line that names each page.
constexpr double kSmallSize = 7;
// The page's line lies in the top margin, this far above the cards.
constexpr double kPageLineAbove = Mm(2.5);
// Baseline to baseline, in type sizes: the lines touch at the tightest; the type grows while
// the lines keep comfortable room; spare height spreads the lines up to the widest spacing.
constexpr double kTightPitch = 1.107421875;  // the typeface's ascent and descent
constexpr double kComfortablePitch = 1.35;
constexpr double kWidestPitch = 1.8;
constexpr double kLargestCardSize = 36;
// The name line's blanks: room for a pupil's name, class and date in handwriting.
constexpr double kNameBlank = Mm(50);
constexpr double kClassBlank = Mm(15);
constexpr double kDateBlank = Mm(20);
// The QR code in a card's lower right corner, and the free room around it.
constexpr double kCodeSide = Mm(15);
constexpr double kCodeGap = Mm(2.5);
// The answer blank is this much wider than the run's widest answer, in type sizes and as a
// share of it: handwriting is wider than print.
constexpr double kBlankShare = 1.5;
constexpr double kBlankExtra = 1.0;
// The answers sheet keeps a compact size of its own, whatever the cards' size.
constexpr double kAnswersSize = 11;
constexpr int kAnswersPerRow = 3;
// The answers table: a row per card, at the largest of these sizes that fits.
constexpr double kTableSizes[] = {10, 9};
constexpr double kTablePitch = 1.6;
constexpr double kTableLineWidth = 0.4;
constexpr double kCutLineWidth = 0.5;

struct GridShape {
  int columns;
  int rows;
};

inline GridShape GridOf(int cards_per_page) {
  switch (cards_per_page) {
    case 1:
      return {1, 1};
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    case 8:
      return {2, 4};
    case 6:
    default:
      return {2, 3};
  }
}

// The area inside the margins of a page `width` x `height` points.
inline SheetRect AreaOf(const SheetOptions& options, double width, double height) {
  const auto& m = options.margins;
  return SheetRect{Mm(m[0]), Mm(m[1]), width - Mm(m[0]) - Mm(m[2]), height - Mm(m[1]) - Mm(m[3])};
}

// The inside of one cell of the grid, relative to the cell's corner.
inline SheetRect InnerOf(const SheetRect& area, GridShape grid) {
  return SheetRect{kCellPadding, kCellPadding, area.width / grid.columns - 2 * kCellPadding,
                   area.height / grid.rows - 2 * kCellPadding};
}

// The name line at `size` in rows no wider than `width`: "Фамилия, имя ____ Класс __ Дата ___"
// on one row when its blanks are as long as needed, else the name on a row of its own. The
// blanks share what is left of each row. Empty when even two rows cannot hold them.
std::vector<std::string> NameRows(double size, double width);

// "Все действия", "средний": the names of a set and a level.
std::string ActionName(int action);
std::string LevelName(int level);

}  // namespace dc::sheet_measures
