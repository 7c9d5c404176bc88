#pragma once

#include <QMarginsF>
#include <QPageSize>

#include "sheet/plan/sheet_plan.h"

namespace dc::sheet {

using dc::kCardsPerPageChoices;
using dc::kFontSizeChoices;
using dc::kMinimumMarginMillimetres;

// The sheets' choices as the window holds them: the layout's own, with the paper and margins
// in Qt's terms.
struct SheetSettings {
  int cards_per_page = 6;
  int font_size = 12;
  bool name_line = true;
  bool key_on_cards = true;
  std::string title;
  bool answer_blanks = false;
  std::string check_address;
  QPageSize page_size = QPageSize(QPageSize::A4);
  QMarginsF margins{10, 10, 10, 10};  // millimetres, raised to the minimum where narrower
};

// The same choices as the layout takes them, and back.
SheetOptions OptionsOf(const SheetSettings& settings);
SheetSettings SettingsOf(const SheetOptions& options);

}  // namespace dc::sheet
