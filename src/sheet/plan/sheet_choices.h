#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace dc {

enum class SheetKind {
  kCards,         // the cards in a fixed grid of cells with cut lines between them
  kAnswers,       // the answers of each card in a block under its header
  kAnswersTable,  // the answers as a table: a row per card, a column per example
};

// The counts of cards a page can hold, each a fixed grid of cells, and the type sizes a
// teacher chooses from (the smallest the cards are printed at: the type grows to fill a cell).
inline constexpr std::array<int, 5> kCardsPerPageChoices = {1, 2, 4, 6, 8};
inline constexpr std::array<int, 3> kFontSizeChoices = {12, 14, 16};
// No margin is narrower: most printers cannot print closer to the paper's edge.
inline constexpr double kMinimumMarginMillimetres = 10;
// The longest title of a work, a line of a card (in bytes of UTF-8).
inline constexpr size_t kTitleLimit = 160;

struct SheetOptions {
  int cards_per_page = 6;
  int font_size = 12;
  bool name_line = true;  // "Фамилия, имя … Класс … Дата …" under each card's header
  bool key_on_cards = true;    // the series key in each card's corner (always on the answers)
  std::string title;           // the title of the work, printed on every card; empty: none
  bool answer_blanks = false;  // "1) 0,512 · 78,125 = ________": room to write each answer
  // Where a pupil checks the card: each card gets a QR code of "<address>#key=…&card=N".
  // Empty: no code.
  std::string check_address;
  // The paper in millimetres, portrait, and the margins (left, top, right, bottom), raised to
  // the minimum where narrower.
  double paper_width = 210;
  double paper_height = 297;
  std::array<double, 4> margins{10, 10, 10, 10};

  bool operator==(const SheetOptions&) const = default;
};

}  // namespace dc
