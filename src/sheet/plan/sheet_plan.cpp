/*
 * Lays out the cutting sheets of a card run as page descriptions: placed texts, dashed lines and
 * QR codes, all in points. The constructor raises the margins to the minimum, picks the grid and
 * the printable area, then measures every text of the run at 1 pt in MeasureRun so that a width at
 * any size is one multiplication; ChooseCardSize searches sizes using those widths, and the answer
 * and table measures follow. Page builds one page on demand: card pages place each card in its
 * cell through PlaceCard, then the page line and the cut lines, while answer pages go to their own
 * placers. The constructor's order matters, since ChooseCardSize reads what MeasureRun fills and
 * PlaceCard reads card_size_ and pitch_.
 */
#include "sheet/plan/sheet_plan.h"

#include <algorithm>
#include <cmath>

#include "core/documents/card_texts.h"
#include "core/texts/texts.h"
#include "sheet/plan/sheet_measures.h"

namespace dc {

using namespace sheet_measures;

// The printed lines of one card at one size.
struct SheetPlan::CardLines {
  std::string header;
  std::string title;
  std::vector<std::string> name_rows;
  std::vector<std::string> examples;
  // The header always takes a line, the title one only when it is set. Example: a title, two name
  // rows and 12 examples give 1 + 1 + 2 + 12 = 16 lines.
  size_t Count() const { return 1 + (title.empty() ? 0 : 1) + name_rows.size() + examples.size(); }
};

SheetPlan::SheetPlan(const CardRun& run, const SheetOptions& options)
    : run_(run), options_(options) {
  // Clamped before AreaOf below reads the margins, so the area never reaches past the minimum
  // margin.
  for (double& margin : options_.margins) margin = std::max(margin, kMinimumMarginMillimetres);
  const GridShape grid = GridOf(options_.cards_per_page);
  columns_ = grid.columns;
  rows_ = grid.rows;
  paper_width_ = Mm(options_.paper_width);
  paper_height_ = Mm(options_.paper_height);
  area_ = AreaOf(options_, paper_width_, paper_height_);
  inner_ = InnerOf(area_, grid);
  MeasureRun();
  ChooseCardSize();
  MeasureAnswers();
  MeasureTable();
}

void SheetPlan::MeasureRun() {
  // One widest width per example position; positions count from 1, as the index below shows.
  example_em_.assign(kExamplesPerCard, 0.0);
  for (const Card& card : run_.cards) {
    // Bold widths at 1 pt; CardFitsAt multiplies them by the size under test.
    header_em_ = std::max(header_em_,
                          TextWidth(CardHeaderText(run_.action, card.number), FontFace::kBold, 1));
    number_em_ = std::max(number_em_,
                          TextWidth(CardNumberText(run_.action, card.number), FontFace::kBold, 1));
    for (const Example& example : card.examples) {
      const std::string answer = example.AnswerText();
      // With blanks the line is measured without its answer, "n) example = ", and the blank's
      // width is added to every position after the loop; without blanks it is the full example
      // line.
      const std::string line = options_.answer_blanks
                                   ? std::to_string(example.position) + ") " +
                                         ExampleText(example, MinusStyle::kTrueMinus) + " = "
                                   : ExampleLineText(example, MinusStyle::kTrueMinus);
      double& widest = example_em_[static_cast<size_t>(example.position - 1)];
      widest = std::max(widest, TextWidth(line, FontFace::kRegular, 1));
      const double answer_em = TextWidth(answer, FontFace::kRegular, 1);
      answer_em_ = std::max(answer_em_, answer_em);
      // The widest answer together with its own "n) " prefix, which is not always the widest
      // answer plus the widest prefix.
      answer_item_em_ = std::max(
          answer_item_em_,
          answer_em + TextWidth(std::to_string(example.position) + ") ", FontFace::kRegular, 1));
    }
  }
  if (options_.answer_blanks) {
    const double underscore = TextWidth("_", FontFace::kRegular, 1);
    // Rounded up to a whole number of underscores, so that LinesOf can rebuild the blank as an
    // underscore count of exactly this width. Example: if the share and the extra come to 6.3
    // underscores, the blank is 7 underscores wide.
    blank_em_ = std::ceil((answer_em_ * kBlankShare + kBlankExtra) / underscore) * underscore;
    for (double& widest : example_em_) widest += blank_em_;
  }
  title_em_ = TextWidth(options_.title, FontFace::kRegular, 1);
  // Measured in points at its own small size, not at 1 pt, since the key does not grow with the
  // card's type.
  if (options_.key_on_cards && run_.key) {
    key_width_ = TextWidth(FormatSeriesKey(*run_.key), FontFace::kRegular, kSmallSize);
  }
}

void SheetPlan::ChooseCardSize() {
  fits_ = false;
  card_size_ = options_.font_size;
  // Tries sizes from the largest down in 1 pt steps, stopping at the chosen size; the first that
  // fits at the comfortable pitch wins. Example: with a largest of 16 and a chosen 12, it tries
  // 16, 15, 14, 13, 12.
  for (double size = kLargestCardSize; size >= options_.font_size; size -= 1) {
    if (CardFitsAt(inner_, size, kComfortablePitch)) {
      card_size_ = size;
      fits_ = true;
      break;
    }
  }
  // When no size fits comfortably, the chosen size stays and fits_ depends on the tight pitch
  // alone.
  if (!fits_) fits_ = CardFitsAt(inner_, card_size_, kTightPitch);
  const double lines = static_cast<double>(LinesOf(Card{}, card_size_).Count());
  // The inner height shared evenly among the lines, kept between the tight and the widest pitch
  // for this size. Example: 240 pt over 16 lines gives 15 pt if that lies within the bounds.
  pitch_ = std::clamp(inner_.height / lines, kTightPitch * card_size_, kWidestPitch * card_size_);
}

bool SheetPlan::CardFitsAt(const SheetRect& inner, double size, double pitch_factor) const {
  const double width = inner.width;
  size_t name_rows = 0;
  if (options_.name_line) {
    name_rows = NameRows(size, width).size();
    // A name line that yields no rows at this size cannot be printed, so the size fails.
    if (name_rows == 0) return false;
  }
  const size_t lines =
      1 + (options_.title.empty() ? 0 : 1) + name_rows + static_cast<size_t>(kExamplesPerCard);
  const double pitch = pitch_factor * size;
  // The small tolerance lets a column of lines that fills the height exactly pass despite
  // rounding.
  if (static_cast<double>(lines) * pitch > inner.height + 1e-9) return false;
  // The key sits on the header's line, so it needs its own width plus half an em of gap.
  const double key_room = key_width_ > 0 ? key_width_ + size / 2 : 0;
  if (header_em_ * size + key_room > width) return false;
  if (title_em_ * size > width) return false;
  // The last lines share their height with the code in the corner.
  size_t beside_code = 0;
  if (!options_.check_address.empty()) {
    if (kCodeSide > inner.height || kCodeSide > width) return false;
    // How many of the last lines overlap the code's height plus its gap. Example: a side plus gap
    // of 50 pt at a 14 pt pitch gives ceil(3.57) = 4 lines.
    beside_code = static_cast<size_t>(std::ceil((kCodeSide + kCodeGap) / pitch));
  }
  for (size_t i = 0; i < example_em_.size(); ++i) {
    // The last beside_code positions lose the code's width and gap from their room.
    const bool by_code = i + beside_code >= example_em_.size();
    const double room = by_code ? width - kCodeSide - kCodeGap : width;
    if (example_em_[i] * size > room) return false;
  }
  return true;
}

SheetPlan::CardLines SheetPlan::LinesOf(const Card& card, double size) const {
  CardLines lines;
  lines.header = CardHeaderText(run_.action, card.number);
  lines.title = options_.title;
  if (options_.name_line) lines.name_rows = NameRows(size, inner_.width);
  // The underscore count is blank_em_ over one underscore, a whole number by the rounding in
  // MeasureRun.
  const std::string blank =
      options_.answer_blanks
          ? std::string(
                static_cast<size_t>(std::lround(blank_em_ / TextWidth("_", FontFace::kRegular, 1))),
                '_')
          : std::string();
  for (const Example& example : card.examples) {
    lines.examples.push_back(options_.answer_blanks
                                 ? std::to_string(example.position) + ") " +
                                       ExampleText(example, MinusStyle::kTrueMinus) + " = " + blank
                                 : ExampleLineText(example, MinusStyle::kTrueMinus));
  }
  return lines;
}

int SheetPlan::LargestFittingCount() const {
  for (auto it = kCardsPerPageChoices.rbegin(); it != kCardsPerPageChoices.rend(); ++it) {
    // Uses the chosen type size at the tight pitch, each count with its own grid in the same area,
    // from the largest count down.
    if (CardFitsAt(InnerOf(area_, GridOf(*it)), options_.font_size, kTightPitch)) return *it;
  }
  return 0;
}

std::string SheetPlan::NoFitText() const {
  if (fits_) return {};
  const int largest = LargestFittingCount();
  std::string text =
      Text(TextId::kNoFit, {CardCountText(options_.cards_per_page), options_.font_size});
  text += ' ';
  text +=
      largest > 0 ? Text(TextId::kFitLargest, {CardCountText(largest)}) : Text(TextId::kNoFitAtAll);
  return text;
}

int SheetPlan::PageCount(SheetKind kind) const {
  size_t per_page = 1;
  switch (kind) {
    case SheetKind::kCards:
      per_page = static_cast<size_t>(columns_ * rows_);
      break;
    case SheetKind::kAnswers:
      per_page = static_cast<size_t>(block_columns_ * block_rows_);
      break;
    case SheetKind::kAnswersTable:
      // Answer pages use the block grid and the table rows that MeasureAnswers and MeasureTable
      // set.
      per_page = static_cast<size_t>(table_rows_);
      break;
  }
  const size_t items = run_.cards.size();
  // Ceiling division with at least one page, even for no cards. Example: 13 cards at 6 per page
  // give (13 + 5) / 6 = 3 pages.
  return static_cast<int>(std::max<size_t>(1, (items + per_page - 1) / per_page));
}

SheetRect SheetPlan::CellRect(int slot) const {
  const double width = area_.width / columns_;
  const double height = area_.height / rows_;
  // Slots run row by row: with 2 columns, slot 3 lies in column 1 of row 1.
  return SheetRect{area_.x + (slot % columns_) * width, area_.y + (slot / columns_) * height, width,
                   height};
}

SheetPage SheetPlan::Page(SheetKind kind, int page_index) const {
  SheetPage page;
  page.width = paper_width_;
  page.height = paper_height_;
  if (kind == SheetKind::kAnswers) {
    PlaceAnswersPage(page, page_index);
    return page;
  }
  if (kind == SheetKind::kAnswersTable) {
    PlaceTablePage(page, page_index);
    return page;
  }
  const size_t per_page = static_cast<size_t>(columns_ * rows_);
  const size_t first = static_cast<size_t>(page_index) * per_page;
  // Clamped to the number of cards, so the last page may hold fewer cards.
  const size_t end = std::min(first + per_page, run_.cards.size());
  for (size_t index = first; index < end; ++index) {
    PlaceCard(page, run_.cards[index], CellRect(static_cast<int>(index - first)));
  }
  // The page line reads the first and last card, so it is placed only when the page holds one.
  if (first < end) PlacePageLine(page, area_, kind, page_index, first, end - 1);
  const double width = area_.width / columns_;
  const double height = area_.height / rows_;
  // Only the inner boundaries between cells are drawn, none along the area's edge.
  for (int column = 1; column < columns_; ++column) {
    const double x = area_.x + column * width;
    page.lines.push_back({x, area_.y, x, area_.Bottom(), kCutLineWidth, true});
  }
  for (int row = 1; row < rows_; ++row) {
    const double y = area_.y + row * height;
    page.lines.push_back({area_.x, y, area_.Right(), y, kCutLineWidth, true});
  }
  return page;
}

void SheetPlan::PlaceCard(SheetPage& page, const Card& card, const SheetRect& cell) const {
  const CardLines lines = LinesOf(card, card_size_);
  const double size = card_size_;
  const double count = static_cast<double>(lines.Count());
  const double left = cell.x + inner_.x;
  const double right = left + inner_.width;
  // The lines form a block of count × pitch centred in the inner height. Example: 16 lines at 15
  // pt in 300 pt start 30 pt down.
  const double top = cell.y + inner_.y + (inner_.height - count * pitch_) / 2;
  // Each line in the middle of its share of the height.
  const double slack = (pitch_ - (FontAscent(size) + FontDescent(size))) / 2;
  double baseline = top + slack + FontAscent(size);
  page.texts.push_back({left, baseline, size, FontFace::kBold, false, lines.header});
  if (options_.key_on_cards && run_.key) {
    // The key is right-aligned on the header's baseline, at its own small size.
    page.texts.push_back(
        {right, baseline, kSmallSize, FontFace::kRegular, true, FormatSeriesKey(*run_.key)});
  }
  const auto add = [&](const std::string& text) {
    baseline += pitch_;
    page.texts.push_back({left, baseline, size, FontFace::kRegular, false, text});
  };
  if (!lines.title.empty()) add(lines.title);
  for (const std::string& row : lines.name_rows) add(row);
  for (const std::string& example : lines.examples) add(example);
  if (!options_.check_address.empty()) {
    const double bottom = baseline + FontDescent(size);
    // The code's bottom meets the last line's descent at the inner right edge, which is why
    // CardFitsAt narrows the last lines.
    page.codes.push_back({right - kCodeSide, bottom - kCodeSide, kCodeSide, CheckAddressOf(card)});
  }
}

std::string SheetPlan::CheckAddressOf(const Card& card) const {
  std::string address = options_.check_address;
  const size_t hash = address.find('#');
  // Anything from the first '#' on is dropped before the fragment is added. Example: "A#x" becomes
  // "A#key=K&card=7" for key K and card 7, or "A#key=&card=7" when the run has no key.
  if (hash != std::string::npos) address.erase(hash);
  address += "#key=";
  if (run_.key) address += FormatSeriesKey(*run_.key);
  address += "&card=" + std::to_string(card.number);
  return address;
}

void SheetPlan::PlacePageLine(SheetPage& page, const SheetRect& area, SheetKind kind,
                              int page_index, size_t first_card, size_t last_card) const {
  // Answer pages show the run's key whenever there is one; card pages show it only when it is also
  // on the cards.
  const bool key_shown = run_.key && (kind != SheetKind::kCards || options_.key_on_cards);
  const bool cards = kind == SheetKind::kCards;
  const std::string first = CardNumberText(run_.action, run_.cards[first_card].number);
  const std::string last = CardNumberText(run_.action, run_.cards[last_card].number);
  // One card or one answers block on the page takes the single-number text, several take the range
  // text.
  std::string line = first_card == last_card
                         ? Text(cards ? TextId::kPageOfOneCard : TextId::kPageOfOneAnswers,
                                {ActionName(run_.action), LevelName(run_.level), first})
                         : Text(cards ? TextId::kPageOfCards : TextId::kPageOfAnswers,
                                {ActionName(run_.action), LevelName(run_.level), first, last});
  if (key_shown) line += Text(TextId::kPageKey, {FormatSeriesKey(*run_.key)});
  // Placed above the printable area by kPageLineAbove, with the page number right-aligned on the
  // same baseline.
  const double baseline = area.y - kPageLineAbove;
  page.texts.push_back({area.x, baseline, kSmallSize, FontFace::kRegular, false, line});
  page.texts.push_back({area.Right(), baseline, kSmallSize, FontFace::kRegular, true,
                        Text(TextId::kPageNumber, {page_index + 1, PageCount(kind)})});
}

int LargestFittingCount(const CardRun& run, SheetOptions options) {
  // Builds and measures a whole plan just to answer.
  return SheetPlan(run, options).LargestFittingCount();
}

}  // namespace dc
