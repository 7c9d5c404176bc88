#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/run_model.h"
#include "core/sheet_font.h"

namespace dc {

// The sheets for cutting, laid out once for every face: where each text, line and code of
// every page lies. The window's preview, its printer, the command line's PDF files and the
// page's print all paint the same plan, so a key and its settings give the same pages
// everywhere. Lengths are in points (1/72 inch) from the paper's top left corner.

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
// The longest title of a work, a line of a card (in bytes of UTF-8), and the longest check
// address a QR code carries.
inline constexpr size_t kTitleLimit = 160;
inline constexpr size_t kCheckAddressLimit = 300;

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

struct PlacedText {
  double x = 0;  // the left end, or the right end when `right_aligned`
  double y = 0;  // the baseline
  double size = 12;
  FontFace face = FontFace::kRegular;
  bool right_aligned = false;
  std::string text;
};

struct PlacedLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.5;
  bool dashed = false;  // a cut line: 4 pt dashes, 3 pt gaps
};

// A QR code: its square (without the quiet zone, which the layout keeps free around it) and
// the text it holds.
struct PlacedCode {
  double x = 0, y = 0, side = 0;
  std::string text;
};

struct SheetPage {
  double width = 0;  // the paper, turned as the page is printed
  double height = 0;
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
  std::vector<PlacedCode> codes;
};

struct SheetRect {
  double x = 0, y = 0, width = 0, height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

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
