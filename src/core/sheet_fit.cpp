#include "core/sheet_fit.h"

#include <array>

#include "core/texts.h"

namespace dc {
namespace {

// Until the layout's measures live here: the cards' lines at the type's line height.
constexpr std::array<int, 5> kCounts = {1, 2, 4, 6, 8};
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

int Rows(int count) {
  switch (count) {
    case 1:
      return 1;
    case 2:
    case 4:
      return 2;
    case 8:
      return 4;
    default:
      return 3;
  }
}

bool Fits(int count, const SheetFitQuery& query) {
  const double cell = (297 - 20) * kPointsPerMillimetre / Rows(count) - 3 * kPointsPerMillimetre;
  const double lines = 13 + (query.name_line ? 1 : 0);
  return lines * query.font_size * 1.107 <= cell;
}

}  // namespace

SheetFit FitOf(const CardRun& /*run*/, const SheetFitQuery& query) {
  SheetFit fit;
  for (const int count : kCounts) {
    if (Fits(count, query)) fit.largest_fitting = count;
  }
  fit.fits = Fits(query.cards_per_page, query);
  if (!fit.fits) {
    fit.text = Text(TextId::kNoFit, {CardCountText(query.cards_per_page), query.font_size});
    fit.text += ' ';
    fit.text += fit.largest_fitting > 0
                    ? Text(TextId::kFitLargest, {CardCountText(fit.largest_fitting)})
                    : Text(TextId::kNoFitAtAll);
  }
  return fit;
}

}  // namespace dc
