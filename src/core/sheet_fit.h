#pragma once

#include <string>

#include "core/run_model.h"

namespace dc {

// The choices of the sheets for cutting that decide whether the cards fit their cells.
struct SheetFitQuery {
  int cards_per_page = 6;  // 1, 2, 4, 6 or 8
  int font_size = 12;      // points: 12, 14 or 16
  bool name_line = true;
};

struct SheetFit {
  bool fits = true;
  int largest_fitting = 0;  // the largest count per page that fits at the size; 0: none
  std::string text;         // when it does not fit: the Russian words that say so
};

// The fit rule of the sheets (SheetPlan) for the cards of `run` on A4 with margins of 10 mm.
SheetFit FitOf(const CardRun& run, const SheetFitQuery& query);

}  // namespace dc
