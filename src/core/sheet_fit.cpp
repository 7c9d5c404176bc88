/*
 * Decides whether a run's cards fit by laying out a full SheetPlan from the query's three choices,
 * with every other option left at its default, and copying its verdict.
 */
#include "core/sheet_fit.h"

#include "core/sheet_plan.h"

namespace dc {

SheetFit FitOf(const CardRun& run, const SheetFitQuery& query) {
  SheetOptions options;
  options.cards_per_page = query.cards_per_page;
  options.font_size = query.font_size;
  options.name_line = query.name_line;
  const SheetPlan plan(run, options);
  SheetFit fit;
  fit.fits = plan.CardsFit();
  fit.largest_fitting = plan.LargestFittingCount();
  fit.text = plan.NoFitText();
  return fit;
}

}  // namespace dc
