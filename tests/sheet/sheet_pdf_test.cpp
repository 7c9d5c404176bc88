// The sheets as their reader sees them: the PDF read back through pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "core/texts/texts.h"
#include "sheet_reading.h"
#include "sheet_run.h"

namespace dc::sheet::test {
namespace {

using shell::test::RenderGrayPage;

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
  const SheetLayout layout(run.model, SheetSettings{});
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
// it, read back and compared with the answers document of the run. The answers keep their own
// compact size: a class set of 30 takes two pages whatever the cards' size, and every page
// names the set, the level, its cards, the key (also when the cards leave it off) and itself.
TEST(AnswersSheet, BlocksAreWholeOnTwoPagesForThirtyCardsAndEveryPageCarriesTheKey) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const int font_size : {12, 14, 16}) {
    SCOPED_TRACE("size " + std::to_string(font_size));
    const SheetRun run = MakeRun(7, 3, 1, 30, 11);
    SheetSettings settings;
    settings.font_size = font_size;
    settings.cards_per_page = 1;
    settings.key_on_cards = font_size != 14;
    const SheetLayout layout(run.model, settings);
    const QString path = dir.filePath(QStringLiteral("answers.pdf"));
    ASSERT_TRUE(WritePdf(path, layout, SheetKind::kAnswers));
    const auto pages = PdfWords(path);
    ASSERT_EQ(pages.size(), 2u);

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
      QStringList heading;
      QStringList body;
      for (const auto& word : pages[page].words) {
        (word.box.bottom() <= Area().top() ? heading : body).append(word.text);
      }
      QStringList expected;
      QStringList on_page;
      for (qsizetype i = 0; i + 1 < body.size(); ++i) {
        if (body[i] != QStringLiteral("Вариант")) continue;
        ASSERT_TRUE(blocks.count(body[i + 1])) << body[i + 1].toStdString();
        expected += blocks[body[i + 1]];
        seen.append(body[i + 1]);
        on_page.append(body[i + 1]);
      }
      EXPECT_EQ(Sorted(body), Sorted(expected)) << "page " << page + 1;
      ASSERT_FALSE(on_page.isEmpty());
      // "Ответы · Все действия · сложный · карточки 7.1–7.22 · ключ серии … страница 1 из 2"
      QString first = on_page.front();
      QString last = on_page.back();
      first.chop(1);
      last.chop(1);
      const QString line = heading.join(QLatin1Char(' '));
      EXPECT_TRUE(line.startsWith(QStringLiteral("Ответы · Все действия · сложный · карточки ") +
                                  first + QStringLiteral("–") + last))
          << line.toStdString();
      EXPECT_TRUE(line.contains(run.key)) << line.toStdString();
      EXPECT_TRUE(line.endsWith(QStringLiteral("страница %1 из 2").arg(page + 1)))
          << line.toStdString();
    }
    EXPECT_EQ(seen, order);
  }
}

TEST(Fit, TextsNameTheCountsInRussian) {
  const struct {
    int count;
    const char* text;
  } cases[] = {{1, "1 карточка"},   {2, "2 карточки"},   {4, "4 карточки"},   {6, "6 карточек"},
               {8, "8 карточек"},   {11, "11 карточек"}, {12, "12 карточек"}, {21, "21 карточка"},
               {22, "22 карточки"}, {25, "25 карточек"}};
  for (const auto& c : cases) EXPECT_EQ(CardCountText(c.count), c.text);
  // The message names the largest count whose sheet fits (each count's fit is held against
  // the printed page by the cards sheet's tests).
  const SheetRun run = MakeRun(7, 3, 1, 60, 3);
  SheetSettings settings;
  settings.font_size = 16;
  int largest = 0;
  for (const int count : {1, 2, 4, 6, 8}) {
    settings.cards_per_page = count;
    if (SheetLayout(run.model, settings).CardsFit()) largest = count;
  }
  ASSERT_EQ(largest, 4);
  settings.cards_per_page = 8;
  EXPECT_EQ(NoFitText(SheetLayout(run.model, settings)),
            QStringLiteral("8 карточек на странице при шрифте 16 пт не помещаются. Помещаются "
                           "только 4 карточки."));
  settings.cards_per_page = 6;
  EXPECT_EQ(NoFitText(SheetLayout(run.model, settings)),
            QStringLiteral("6 карточек на странице при шрифте 16 пт не помещаются. Помещаются "
                           "только 4 карточки."));
}

}  // namespace
}  // namespace dc::sheet::test
