#pragma once

#include <QString>
#include <vector>

#include "core/run_model.h"

namespace dc::sheet {

// One card as the sheet prints it: its header and its example lines, the minus typeset.
struct SheetCard {
  QString header;              // "Вариант 7.17."
  std::vector<QString> lines;  // "1) 66,737 − 58;" …
};

// The answers of one card: the header it shares with the card and each answer with its
// number, "1) 8,737".
struct SheetAnswers {
  QString header;
  std::vector<QString> answers;
};

// What both sheets of a run print.
struct SheetContent {
  std::vector<SheetCard> cards;
  std::vector<SheetAnswers> answers;
  QString key;  // the run's series key, empty when it has none
};

// The texts of both sheets, from the cards of a run.
SheetContent SheetContentOf(const CardRun& run);

}  // namespace dc::sheet
