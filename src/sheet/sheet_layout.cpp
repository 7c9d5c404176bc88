/*
 * Measures and paints the sheets straight onto a QPainter with Qt fonts. The constructor turns the
 * settings into paper, a printable area in points and fonts at the chosen pixel size, then
 * MeasureCards finds the largest card and MeasureAnswers the grid of answer blocks. PaintPage
 * draws either a card page, the cards in grid cells and then the dashed cut lines, or an answers
 * page with a title, the key and the blocks. LargestFittingCount and NoFitText build the message
 * for a count that does not fit.
 */
#include "sheet/sheet_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace dc::sheet {
namespace {

// 72 points per inch over 25.4 mm per inch, about 2.835 pt per millimetre.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// Text keeps this far from a cut line, so that a stack cut a little off the line leaves it
// whole. Above and below, the lines' own room for ascenders and descenders adds about 1 mm.
constexpr double kCellPaddingMillimetres = 2.5;
constexpr double kCellPaddingAboveBelowMillimetres = 1.5;
constexpr int kKeyFontSize = 7;
constexpr double kCutLineWidth = 0.5;

// The name line's blanks share what is left of the line as 12 : 4 : 6, and are never shorter
// than these many underscores.
constexpr int kNameShare = 12;
constexpr int kClassShare = 4;
constexpr int kDateShare = 6;
constexpr int kShortestBlank = 3;

// The serif style hint lets Qt choose another serif face when Times New Roman is absent; hinting
// and kerning are off.
QFont SheetFont(int pixel_size, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

QString Blank(int underscores) {
  // Never fewer than kShortestBlank underscores, even for zero or negative counts.
  return QString(std::max(underscores, kShortestBlank), QLatin1Char('_'));
}

}  // namespace

// Picks the noun's Russian plural form from the last one and two digits. Example: 21 takes the
// first form, 23 the second, 12 and 6 the third.
QString CardsText(int count) {
  const int last = count % 10;
  const int last_two = count % 100;
  const char* word = "карточек";
  if (last == 1 && last_two != 11) {
    word = "карточка";
  } else if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) {
    word = "карточки";
  }
  return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(word);
}

GridShape GridOf(int cards_per_page) {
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
    // Any count not listed falls back to the 2 × 3 grid, the same as 6.
    default:
      return {2, 3};
  }
}

SheetLayout::SheetLayout(const SheetContent& content, const SheetSettings& settings)
    : content_(content), settings_(settings), grid_(GridOf(settings.cards_per_page)) {
  // Edits the layout's own copy of the settings; the caller's margins stay as they were.
  QMarginsF& margins = settings_.margins;
  const auto at_least = [](double margin) { return std::max(margin, kMinimumMarginMillimetres); };
  margins = QMarginsF(at_least(margins.left()), at_least(margins.top()), at_least(margins.right()),
                      at_least(margins.bottom()));
  paper_ = settings_.page_size.size(QPageSize::Point);
  // Margins are in millimetres and converted to points here. Example: 10 mm becomes about 28.35
  // pt.
  area_ = QRectF(QPointF(0, 0), paper_)
              .marginsRemoved(
                  QMarginsF(margins.left(), margins.top(), margins.right(), margins.bottom()) *
                  kPointsPerMillimetre);

  regular_ = SheetFont(settings_.font_size, false);
  bold_ = SheetFont(settings_.font_size, true);
  small_ = SheetFont(kKeyFontSize, false);
  const QFontMetricsF metrics(regular_);
  ascent_ = metrics.ascent();
  // Lines are spaced by ascent plus descent, with no extra leading.
  pitch_ = metrics.ascent() + metrics.descent();
  small_ascent_ = QFontMetricsF(small_).ascent();
  padding_ = QMarginsF(kCellPaddingMillimetres, kCellPaddingAboveBelowMillimetres,
                       kCellPaddingMillimetres, kCellPaddingAboveBelowMillimetres) *
             kPointsPerMillimetre;

  const QSizeF cell(area_.width() / grid_.columns, area_.height() / grid_.rows);
  // Every cell is the same size, so the first cell's inner rectangle, taken from the origin,
  // stands for all of them.
  cell_inner_ = QRectF(QPointF(0, 0), cell).marginsRemoved(padding_);
  MeasureCards();
  MeasureAnswers();
}

void SheetLayout::MeasureCards() {
  const QFontMetricsF metrics(regular_);
  const QFontMetricsF bold_metrics(bold_);
  const QFontMetricsF small_metrics(small_);
  double width = 0;
  size_t lines = 0;
  const double key_width =
      content_.key.isEmpty() ? 0 : small_metrics.horizontalAdvance(content_.key) + metrics.height();
  for (const SheetCard& card : content_.cards) {
    width = std::max(width, bold_metrics.horizontalAdvance(card.header) + key_width);
    for (const QString& line : card.lines) width = std::max(width, metrics.horizontalAdvance(line));
    lines = std::max(lines, card.lines.size());
  }

  name_rows_ = 0;
  name_text_.clear();
  if (settings_.name_line) {
    const double room = cell_inner_.width();
    const double underscore = metrics.horizontalAdvance(QLatin1Char('_'));
    const QString name = QStringLiteral("Фамилия, имя ");
    const QString klass = QStringLiteral(" Класс ");
    const QString date = QStringLiteral(" Дата ");
    const double labels = metrics.horizontalAdvance(name + klass + date);
    // Whole underscores left once the three labels are measured.
    const int all_blanks = static_cast<int>((room - labels) / underscore);
    // One row needs three shortest blanks plus four spare underscores. Example: 40 underscores
    // split 12 : 4 : 6 by integer division give 21, 7 and 10.
    if (all_blanks >= kShortestBlank * 3 + 4) {
      const int share = kNameShare + kClassShare + kDateShare;
      name_text_.push_back(name + Blank(all_blanks * kNameShare / share) + klass +
                           Blank(all_blanks * kClassShare / share) + date +
                           Blank(all_blanks * kDateShare / share));
    } else {
      // Too narrow for one line: the name on a line of its own.
      const int name_blanks =
          static_cast<int>((room - metrics.horizontalAdvance(name)) / underscore);
      const int rest =
          static_cast<int>((room - metrics.horizontalAdvance(klass.trimmed() + date)) / underscore);
      const int share = kClassShare + kDateShare;
      name_text_.push_back(name + Blank(name_blanks));
      name_text_.push_back(klass.trimmed() + Blank(rest * kClassShare / share) + date +
                           Blank(rest * kDateShare / share));
    }
    name_rows_ = static_cast<int>(name_text_.size());
    for (const QString& row : name_text_) width = std::max(width, metrics.horizontalAdvance(row));
  }
  // Height is the header, the name rows and the longest example list, one pitch each.
  card_size_ = QSizeF(width, pitch_ * static_cast<double>(1 + name_rows_ + lines));
}

void SheetLayout::MeasureAnswers() {
  const QFontMetricsF metrics(regular_);
  const QFontMetricsF bold_metrics(bold_);
  double answer_width = 0;
  double header_width = 0;
  size_t answers = 0;
  for (const SheetAnswers& block : content_.answers) {
    header_width = std::max(header_width, bold_metrics.horizontalAdvance(block.header));
    for (const QString& answer : block.answers) {
      answer_width = std::max(answer_width, metrics.horizontalAdvance(answer));
    }
    answers = std::max(answers, block.answers.size());
  }
  // One line height of gap after every answer.
  const double gap = metrics.height();
  answer_cell_width_ = answer_width + gap;
  answers_per_row_ = 3;
  // Up to three answers per row, fewer while the row overflows the area's width, but never below
  // one.
  while (answers_per_row_ > 1 && answers_per_row_ * answer_cell_width_ > area_.width()) {
    --answers_per_row_;
  }
  // Ceiling division. Example: 12 answers at 3 per row give 4 rows, so a block is 5.5 pitches high
  // with its header and half-pitch gap.
  const size_t rows =
      (answers + static_cast<size_t>(answers_per_row_) - 1) / static_cast<size_t>(answers_per_row_);
  block_size_ = QSizeF(std::max(header_width + gap, answers_per_row_ * answer_cell_width_),
                       pitch_ * static_cast<double>(1 + rows) + pitch_ / 2);
  // Blocks start 1.5 pitches below the area's top, under the page title.
  blocks_top_ = area_.top() + pitch_ * 1.5;
  // At least one block column and row, even when a block is larger than the area.
  block_columns_ = std::max(1, static_cast<int>(area_.width() / block_size_.width()));
  block_rows_ =
      std::max(1, static_cast<int>((area_.bottom() - blocks_top_) / block_size_.height()));
}

int SheetLayout::PageCount(SheetKind kind) const {
  const size_t per_page = kind == SheetKind::kCards
                              ? static_cast<size_t>(grid_.columns * grid_.rows)
                              : static_cast<size_t>(block_columns_ * block_rows_);
  const size_t items = kind == SheetKind::kCards ? content_.cards.size() : content_.answers.size();
  // At least one page, even with nothing to print.
  return static_cast<int>(std::max<size_t>(1, (items + per_page - 1) / per_page));
}

QRectF SheetLayout::CellRect(int slot) const {
  const double width = area_.width() / grid_.columns;
  const double height = area_.height() / grid_.rows;
  return QRectF(area_.left() + (slot % grid_.columns) * width,
                area_.top() + (slot / grid_.columns) * height, width, height);
}

void SheetLayout::PaintPage(QPainter& painter, SheetKind kind, int page) const {
  if (kind == SheetKind::kAnswers) {
    PaintAnswersPage(painter, page);
    return;
  }
  const int per_page = grid_.columns * grid_.rows;
  for (int slot = 0; slot < per_page; ++slot) {
    const size_t index =
        static_cast<size_t>(page) * static_cast<size_t>(per_page) + static_cast<size_t>(slot);
    // Stops at the end of the cards, so the last page may have empty cells.
    if (index >= content_.cards.size()) break;
    PaintCard(painter, content_.cards[index], CellRect(slot));
  }
  PaintCutLines(painter);
}

void SheetLayout::PaintCard(QPainter& painter, const SheetCard& card, const QRectF& cell) const {
  // A card too large for its cell is only ever previewed, never printed: it is cut at the
  // cell's edge rather than drawn over its neighbours.
  const bool clip = !CardsFit();
  if (clip) {
    painter.save();
    painter.setClipRect(cell);
  }
  const QRectF inner = cell.marginsRemoved(padding_);
  double baseline = inner.top() + ascent_;
  painter.setFont(bold_);
  painter.drawText(QPointF(inner.left(), baseline), card.header);
  if (!content_.key.isEmpty()) {
    painter.setFont(small_);
    const double width = QFontMetricsF(small_).horizontalAdvance(content_.key);
    // The key is right-aligned and placed by its own ascent from the inner top, not on the
    // header's baseline.
    painter.drawText(QPointF(inner.right() - width, inner.top() + small_ascent_), content_.key);
  }
  painter.setFont(regular_);
  // The name rows are the same on every card.
  for (const QString& row : name_text_) {
    baseline += pitch_;
    painter.drawText(QPointF(inner.left(), baseline), row);
  }
  for (const QString& line : card.lines) {
    baseline += pitch_;
    painter.drawText(QPointF(inner.left(), baseline), line);
  }
  if (clip) painter.restore();
}

void SheetLayout::PaintCutLines(QPainter& painter) const {
  QPen pen(QColor(90, 90, 90));
  pen.setWidthF(kCutLineWidth);
  pen.setDashPattern({8, 6});  // in pen widths: 4 pt dashes, 3 pt gaps
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  const double width = area_.width() / grid_.columns;
  const double height = area_.height() / grid_.rows;
  for (int column = 1; column < grid_.columns; ++column) {
    const double x = area_.left() + column * width;
    painter.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
  }
  for (int row = 1; row < grid_.rows; ++row) {
    const double y = area_.top() + row * height;
    painter.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
  }
  // Resets the pen so that later drawing is not grey and dashed.
  painter.setPen(QPen(Qt::black));
}

void SheetLayout::PaintAnswersPage(QPainter& painter, int page) const {
  painter.setFont(small_);
  const QString title =
      QStringLiteral("Ответы, страница %1 из %2").arg(page + 1).arg(PageCount(SheetKind::kAnswers));
  painter.drawText(QPointF(area_.left(), area_.top() + small_ascent_), title);
  if (!content_.key.isEmpty()) {
    const QString key = QStringLiteral("Ключ серии: ") + content_.key;
    const double width = QFontMetricsF(small_).horizontalAdvance(key);
    painter.drawText(QPointF(area_.right() - width, area_.top() + small_ascent_), key);
  }
  const int per_page = block_columns_ * block_rows_;
  const double column_width = area_.width() / block_columns_;
  for (int slot = 0; slot < per_page; ++slot) {
    const size_t index =
        static_cast<size_t>(page) * static_cast<size_t>(per_page) + static_cast<size_t>(slot);
    if (index >= content_.answers.size()) break;
    const SheetAnswers& block = content_.answers[index];
    const double left = area_.left() + (slot % block_columns_) * column_width;
    double baseline = blocks_top_ + (slot / block_columns_) * block_size_.height() + ascent_;
    painter.setFont(bold_);
    painter.drawText(QPointF(left, baseline), block.header);
    painter.setFont(regular_);
    for (size_t i = 0; i < block.answers.size(); ++i) {
      const int column = static_cast<int>(i % static_cast<size_t>(answers_per_row_));
      // Answers flow left to right, starting a new line every answers_per_row_; the first answer
      // also moves the baseline one pitch below the header.
      if (column == 0) baseline += pitch_;
      painter.drawText(QPointF(left + column * answer_cell_width_, baseline), block.answers[i]);
    }
  }
}

int LargestFittingCount(const SheetContent& content, SheetSettings settings) {
  for (auto it = kCardsPerPageChoices.rbegin(); it != kCardsPerPageChoices.rend(); ++it) {
    // Changes only the by-value copy, and builds a whole layout for each count, from the largest
    // down.
    settings.cards_per_page = *it;
    if (SheetLayout(content, settings).CardsFit()) return *it;
  }
  return 0;
}

QString NoFitText(const SheetSettings& settings, int largest_fitting) {
  const QString head = QStringLiteral("%1 на странице при шрифте %2 пт не помещаются.")
                           .arg(CardsText(settings.cards_per_page))
                           .arg(settings.font_size);
  // With no fitting count at all, the second sentence asks for a smaller font or narrower margins
  // instead of naming a count.
  if (largest_fitting == 0) {
    return head + QStringLiteral(
                      " При этом размере шрифта карточка не помещается даже одна на "
                      "странице: выберите шрифт меньше или поля уже.");
  }
  return head + QStringLiteral(" Помещаются только %1.").arg(CardsText(largest_fitting));
}

}  // namespace dc::sheet
