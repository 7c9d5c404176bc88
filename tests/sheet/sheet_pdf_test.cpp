// The sheets as their reader sees them: the PDF read back through pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "sheet_run.h"
#include "shell/pdf_tools.h"

namespace dc::sheet::test {
namespace {

using shell::test::PdfPageCount;
using shell::test::PdfWords;
using shell::test::RenderGrayPage;

// A4 and margins of 10 mm, in points.
constexpr double kPaperWidth = 595.276;
constexpr double kPaperHeight = 841.89;
constexpr double kMargin = 10 * 72 / 25.4;
constexpr double kTolerance = 0.5;

struct Grid {
  int per_page;
  int columns;
  int rows;
};

void PrintTo(const Grid& grid, std::ostream* out) {
  *out << grid.per_page << " a page";
}

QRectF Area() {
  return QRectF(kMargin, kMargin, kPaperWidth - 2 * kMargin, kPaperHeight - 2 * kMargin);
}

// The cells of a page, row by row, the same on every page.
std::vector<QRectF> Cells(const Grid& grid) {
  std::vector<QRectF> cells;
  const QRectF area = Area();
  const double width = area.width() / grid.columns;
  const double height = area.height() / grid.rows;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      cells.emplace_back(area.left() + column * width, area.top() + row * height, width, height);
    }
  }
  return cells;
}

bool Inside(const QRectF& box, const QRectF& cell) {
  return cell.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(box);
}

// Blanks to be written on read as one word, whatever their length.
QString Normalized(const QString& word) {
  static const QRegularExpression blank(QStringLiteral("^_+$"));
  return blank.match(word).hasMatch() ? QStringLiteral("___") : word;
}

QStringList Words(const QString& line) {
  return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What a card must show: its header, the name line, its examples with a true minus sign.
QStringList ExpectedCardWords(const QStringList& card, bool name_line) {
  QStringList words;
  for (qsizetype i = 0; i < card.size(); ++i) {
    QString line = card[i];
    if (i > 0) line.replace(QStringLiteral(" - "), QStringLiteral(" \u2212 "));
    words += Words(line);
    if (i == 0 && name_line) {
      words += Words(QStringLiteral("Фамилия, имя ___ Класс ___ Дата ___"));
    }
  }
  return words;
}

// The words in sorted order as one text, for comparing what a region holds.
std::string Sorted(QStringList words) {
  for (QString& word : words) word = Normalized(word);
  std::sort(words.begin(), words.end());
  return words.join(QLatin1Char(' ')).toStdString();
}

class CardsSheet : public ::testing::TestWithParam<Grid> {};

// For every set: each card's words lie inside one cell of its page, the cell given by the
// card's place in the run; nothing straddles a cell's edge; the cells are where the grid puts
// them on every page.
TEST_P(CardsSheet, EveryCardLiesWholeInItsCell) {
  const Grid grid = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (int action = 1; action <= 7; ++action) {
    SCOPED_TRACE("set " + std::to_string(action));
    const SheetRun run =
        MakeRun(action, action % 3 + 1, 1, 30, 100 + static_cast<uint64_t>(action));
    const SheetContent content = SheetContentOf(run.model);
    SheetSettings settings;
    settings.cards_per_page = grid.per_page;
    const SheetLayout layout(content, settings);
    ASSERT_TRUE(layout.CardsFit());
    const QString path = dir.filePath(QStringLiteral("cards%1.pdf").arg(action));
    ASSERT_TRUE(WritePdf(path, layout, SheetKind::kCards));

    const auto pages = PdfWords(path);
    const int expected_pages = (30 + grid.per_page - 1) / grid.per_page;
    ASSERT_EQ(static_cast<int>(pages.size()), expected_pages);
    EXPECT_EQ(layout.PageCount(SheetKind::kCards), expected_pages);
    const std::vector<QStringList> cards = LineGroups(run.cards);
    ASSERT_EQ(cards.size(), 30u);
    const std::vector<QRectF> cells = Cells(grid);

    for (size_t page = 0; page < pages.size(); ++page) {
      EXPECT_NEAR(pages[page].size.width(), kPaperWidth, 0.5);
      EXPECT_NEAR(pages[page].size.height(), kPaperHeight, 0.5);
      std::map<size_t, QStringList> in_cell;
      std::map<size_t, std::vector<shell::test::PdfWord>> boxes;
      for (const auto& word : pages[page].words) {
        const auto cell = std::find_if(cells.begin(), cells.end(),
                                       [&](const QRectF& c) { return Inside(word.box, c); });
        ASSERT_NE(cell, cells.end()) << "page " << page + 1 << ": \"" << word.text.toStdString()
                                     << "\" lies across a cell's edge";
        const auto slot = static_cast<size_t>(cell - cells.begin());
        in_cell[slot].append(word.text);
        boxes[slot].push_back(word);
      }
      for (size_t slot = 0; slot < cells.size(); ++slot) {
        const size_t index = page * cells.size() + slot;
        if (index >= cards.size()) {
          EXPECT_TRUE(in_cell[slot].isEmpty()) << "an empty cell holds words";
          continue;
        }
        QStringList expected = ExpectedCardWords(cards[index], true);
        expected.append(run.key);
        EXPECT_EQ(Sorted(in_cell[slot]), Sorted(expected)) << "card " << index + 1;
        // The key, in small type, in the card's top right corner.
        const auto& words = boxes[slot];
        const auto key = std::find_if(words.begin(), words.end(),
                                      [&](const auto& w) { return w.text == run.key; });
        const auto header = std::find_if(words.begin(), words.end(), [](const auto& w) {
          return w.text == QStringLiteral("Вариант");
        });
        ASSERT_TRUE(key != words.end() && header != words.end());
        EXPECT_LT(key->box.height(), 0.7 * header->box.height());
        EXPECT_GT(key->box.left(), cells[slot].center().x());
        EXPECT_LT(key->box.top(), header->box.bottom());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PerPage, CardsSheet,
                         ::testing::Values(Grid{1, 1, 1}, Grid{6, 2, 3}, Grid{8, 2, 4}),
                         [](const auto& info) { return std::to_string(info.param.per_page); });

// Dark pixels of a line drawn at `at` (points), along [from, to), on a page rendered at 144 dpi.
struct LineTrace {
  double dark_share;
  int dashes;
};

LineTrace Trace(const shell::test::GrayPage& image, bool vertical, double at, double from,
                double to) {
  const double scale = 144.0 / 72.0;
  const int across = static_cast<int>(at * scale);
  int dark = 0;
  int steps = 0;
  int dashes = 0;
  bool was_dark = false;
  for (int along = static_cast<int>(from * scale); along < static_cast<int>(to * scale); ++along) {
    int darkest = 255;
    for (int d = -1; d <= 1; ++d) {
      darkest =
          std::min(darkest, vertical ? image.At(across + d, along) : image.At(along, across + d));
    }
    const bool is_dark = darkest < 200;
    dark += is_dark;
    dashes += is_dark && !was_dark;
    was_dark = is_dark;
    ++steps;
  }
  return {steps > 0 ? double(dark) / steps : 0, dashes};
}

TEST(CutLines, DashedBetweenCellsAndNowhereElse) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const SheetRun run = MakeRun(7, 2, 1, 6, 5);
  const SheetContent content = SheetContentOf(run.model);
  const SheetLayout layout(content, SheetSettings{});
  const QString path = dir.filePath(QStringLiteral("cards.pdf"));
  ASSERT_TRUE(WritePdf(path, layout, SheetKind::kCards));
  const auto image = RenderGrayPage(path, 1, 144);
  ASSERT_GT(image.width, 0) << "pdftoppm could not render the page";

  const QRectF area = Area();
  struct Case {
    const char* what;
    bool vertical;
    double at;
    double from;
    double to;
    bool cut;
  };
  const double third = area.height() / 3;
  const Case cases[] = {
      {"between the columns", true, area.center().x(), area.top(), area.bottom(), true},
      {"under the first row", false, area.top() + third, area.left(), area.right(), true},
      {"under the second row", false, area.top() + 2 * third, area.left(), area.right(), true},
      {"in the left margin", true, area.left() - kMargin / 2, area.top(), area.bottom(), false},
      {"in the bottom margin", false, area.bottom() + kMargin / 2, area.left(), area.right(),
       false},
  };
  for (const Case& c : cases) {
    const LineTrace trace = Trace(image, c.vertical, c.at, c.from, c.to);
    if (c.cut) {
      // Dashes: dark and light by turns, many times along the line.
      EXPECT_GT(trace.dark_share, 0.3) << c.what;
      EXPECT_LT(trace.dark_share, 0.85) << c.what;
      EXPECT_GT(trace.dashes, 50) << c.what;
    } else {
      EXPECT_EQ(trace.dark_share, 0) << c.what;
    }
  }
}

// Every answers page holds whole blocks: all twelve answers of each card whose header is on
// it, and the series key.
TEST(AnswersSheet, BlocksAreWholeAndEveryPageCarriesTheKey) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const int font_size : {12, 16}) {
    SCOPED_TRACE("size " + std::to_string(font_size));
    const SheetRun run = MakeRun(7, 3, 1, 200, 11);
    const SheetContent content = SheetContentOf(run.model);
    SheetSettings settings;
    settings.font_size = font_size;
    settings.cards_per_page = 1;
    const SheetLayout layout(content, settings);
    const QString path = dir.filePath(QStringLiteral("answers.pdf"));
    ASSERT_TRUE(WritePdf(path, layout, SheetKind::kAnswers));
    const auto pages = PdfWords(path);
    ASSERT_GT(pages.size(), 1u);
    EXPECT_EQ(static_cast<int>(pages.size()), layout.PageCount(SheetKind::kAnswers));

    // Each block as the answers document gives it: "7.17." and "1) 8,737; 2) …".
    std::map<QString, QStringList> blocks;
    QStringList order;
    for (const QStringList& group : LineGroups(run.answers)) {
      QString answers = group.mid(1).join(QLatin1Char(' '));
      answers.replace(QChar(0x00A0), QLatin1Char(' '));
      answers.remove(QLatin1Char(';'));
      if (answers.endsWith(QLatin1Char('.'))) answers.chop(1);
      blocks[group.front()] =
          QStringList{QStringLiteral("Вариант"), group.front()} + Words(answers);
      order.append(group.front());
    }

    QStringList seen;
    for (size_t page = 0; page < pages.size(); ++page) {
      QStringList words;
      for (const auto& word : pages[page].words) words.append(word.text);
      EXPECT_TRUE(words.contains(run.key)) << "page " << page + 1;
      QStringList expected;
      for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i] != QStringLiteral("Вариант")) continue;
        ASSERT_TRUE(blocks.count(words[i + 1])) << words[i + 1].toStdString();
        expected += blocks[words[i + 1]];
        seen.append(words[i + 1]);
      }
      // The page's words less its heading line are exactly those blocks.
      QStringList body;
      for (const auto& word : pages[page].words) {
        if (word.box.bottom() > Area().top() + 12) body.append(word.text);
      }
      EXPECT_EQ(Sorted(body), Sorted(expected)) << "page " << page + 1;
    }
    EXPECT_EQ(seen, order);
  }
}

// What cannot fit is said, with the largest count that fits.
TEST(Fit, LargestFittingCountFitsAndTheNextDoesNot) {
  const SheetRun run = MakeRun(7, 3, 1, 60, 3);
  const SheetContent content = SheetContentOf(run.model);
  for (const int size : kFontSizeChoices) {
    for (const bool name_line : {true, false}) {
      SheetSettings settings;
      settings.font_size = size;
      settings.name_line = name_line;
      const int largest = LargestFittingCount(content, settings);
      SCOPED_TRACE(std::to_string(size) + " pt, name line " + std::to_string(name_line));
      ASSERT_GT(largest, 0);
      for (const int count : kCardsPerPageChoices) {
        settings.cards_per_page = count;
        EXPECT_EQ(SheetLayout(content, settings).CardsFit(), count <= largest) << count;
      }
    }
  }
  // The default and a class set of eight on A4 both fit at 12 pt.
  SheetSettings settings;
  EXPECT_TRUE(SheetLayout(content, settings).CardsFit());
  settings.cards_per_page = 8;
  EXPECT_TRUE(SheetLayout(content, settings).CardsFit());
  // Sixteen points are too large for eight cards on A4.
  settings.font_size = 16;
  EXPECT_FALSE(SheetLayout(content, settings).CardsFit());
}

TEST(Fit, TextsNameTheCountsInRussian) {
  const struct {
    int count;
    const char* text;
  } cases[] = {{1, "1 карточка"},   {2, "2 карточки"},   {4, "4 карточки"},   {6, "6 карточек"},
               {8, "8 карточек"},   {11, "11 карточек"}, {12, "12 карточек"}, {21, "21 карточка"},
               {22, "22 карточки"}, {25, "25 карточек"}};
  for (const auto& c : cases) EXPECT_EQ(CardsText(c.count), QString::fromUtf8(c.text));
  SheetSettings settings;
  settings.cards_per_page = 8;
  settings.font_size = 16;
  EXPECT_EQ(NoFitText(settings, 4),
            QStringLiteral("8 карточек на странице при шрифте 16 пт не помещаются. Помещаются "
                           "только 4 карточки."));
}

}  // namespace
}  // namespace dc::sheet::test
