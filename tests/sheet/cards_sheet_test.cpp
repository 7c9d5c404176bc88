// The cards sheet as its reader sees it: the PDF read back through pdftotext, for every count
// a page holds, every type size, with and without the name line and the answer blanks.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "sheet_reading.h"
#include "sheet_run.h"

namespace dc::sheet::test {
namespace {

constexpr int kCards = 8;
const char* const kTitle = "Самостоятельная работа №3";

// The names a teacher reads on the page's line, by set and level.
const char* const kActionNames[] = {"Сложение",    "Вычитание", "Сложение и вычитание",
                                    "Умножение",   "Деление",   "Умножение и деление",
                                    "Все действия"};
const char* const kLevelNames[] = {"простой", "средний", "сложный"};

struct Choice {
  int per_page;
  int font_size;
  bool name_line;
  bool blanks;
};

void PrintTo(const Choice& c, std::ostream* out) {
  *out << c.per_page << " a page, " << c.font_size << " pt" << (c.name_line ? ", name" : "")
       << (c.blanks ? ", blanks" : "");
}

std::vector<Choice> EveryChoice() {
  std::vector<Choice> choices;
  for (const int per_page : {1, 2, 4, 6, 8}) {
    for (const int size : {12, 14, 16}) {
      for (const bool name_line : {true, false}) {
        for (const bool blanks : {false, true})
          choices.push_back({per_page, size, name_line, blanks});
      }
    }
  }
  return choices;
}

// What a card must show, from the card as the cards document writes it: its header, the
// title, the name line, each example with a true minus sign (and a blank to write the answer
// on), and the key when the cards carry it.
QStringList ExpectedCardWords(const QStringList& card, const Choice& c, bool title,
                              const QString& key) {
  QStringList words = Words(card[0]);
  if (title) words += Words(QString::fromUtf8(kTitle));
  if (c.name_line) words += Words(QStringLiteral("Фамилия, имя ___ Класс ___ Дата ___"));
  for (qsizetype i = 1; i < card.size(); ++i) {
    QString line = card[i];
    line.replace(QStringLiteral(" - "), QStringLiteral(" \u2212 "));
    if (c.blanks) {
      line.chop(1);  // the ";" or "."
      line += QStringLiteral(" = ___");
    }
    words += Words(line);
  }
  if (!key.isEmpty()) words.append(key);
  return words;
}

class CardsSheet : public ::testing::TestWithParam<Choice> {};

// Where the sheet says the cards fit, every word of every card lies in the card's own cell, at
// least 4 mm from each cut line and from the edge of the cards' area, and the cell holds the
// card whole; where it says they do not, they do not. Above the cards, each page names the
// set, the level, its cards, the key and the page.
TEST_P(CardsSheet, EveryCardWholeInItsCellOrTheSheetSaysItDoesNotFit) {
  const Choice c = GetParam();
  const int index = c.per_page * 100 + c.font_size * 4 + c.name_line * 2 + c.blanks;
  const int action = 1 + index % 7;
  const int level = 1 + index % 3;
  const bool title = index % 5 < 2;
  const bool key_on_cards = index % 3 != 0;
  const SheetRun run = MakeRun(action, level, 1, kCards, 100 + static_cast<uint64_t>(index));
  SheetSettings settings;
  settings.cards_per_page = c.per_page;
  settings.font_size = c.font_size;
  settings.name_line = c.name_line;
  settings.answer_blanks = c.blanks;
  settings.key_on_cards = key_on_cards;
  if (title) settings.title = kTitle;
  const SheetLayout layout(run.model, settings);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("cards.pdf"));
  ASSERT_TRUE(WritePdf(path, layout, SheetKind::kCards));
  const auto pages = PdfWords(path);
  const int expected_pages = (kCards + c.per_page - 1) / c.per_page;
  ASSERT_EQ(static_cast<int>(pages.size()), expected_pages);
  const Grid grid = GridOf(c.per_page);
  const std::vector<QRectF> cells = Cells(grid);
  const std::vector<QStringList> cards = LineGroups(run.cards);
  ASSERT_EQ(cards.size(), static_cast<size_t>(kCards));

  // Printed as a teacher needs it: every word inside its padded cell, and the name line's
  // blanks long enough to write on (50 mm for the name, 15 for the class, 20 for the date).
  bool as_needed = true;
  const std::map<QString, double> shortest_blank = {
      {QStringLiteral("имя"), 50 * kPointsPerMillimetre},
      {QStringLiteral("Класс"), 15 * kPointsPerMillimetre},
      {QStringLiteral("Дата"), 20 * kPointsPerMillimetre}};
  for (size_t page = 0; page < pages.size(); ++page) {
    std::map<size_t, QStringList> in_cell;
    QStringList above;
    const auto& words = pages[page].words;
    for (size_t i = 0; i < words.size(); ++i) {
      const PdfWord& word = words[i];
      if (word.box.bottom() <= Area().top()) {
        above.append(word.text);
        continue;
      }
      const auto cell = std::find_if(cells.begin(), cells.end(), [&](const QRectF& r) {
        return InsidePadded(word.box, r, kCellPadding);
      });
      if (cell == cells.end()) {
        as_needed = false;
        continue;
      }
      in_cell[static_cast<size_t>(cell - cells.begin())].append(word.text);
      const auto blank = shortest_blank.find(word.text);
      if (blank != shortest_blank.end() && i + 1 < words.size() &&
          words[i + 1].box.width() < blank->second) {
        as_needed = false;
      }
    }
    if (!layout.CardsFit()) continue;
    for (size_t slot = 0; slot < cells.size(); ++slot) {
      const size_t card = page * cells.size() + slot;
      if (card >= cards.size()) {
        EXPECT_TRUE(in_cell[slot].isEmpty()) << "an empty cell holds words";
        continue;
      }
      EXPECT_EQ(
          Sorted(in_cell[slot]),
          Sorted(ExpectedCardWords(cards[card], c, title, key_on_cards ? run.key : QString())))
          << "card " << card + 1;
    }
    // "Все действия · средний · карточки 7.1–7.6 · ключ серии … страница 1 из 2"
    const size_t first = page * cells.size() + 1;
    const size_t last = std::min(first + cells.size() - 1, static_cast<size_t>(kCards));
    const QString joined = above.join(QLatin1Char(' '));
    const QString prefix = QString::number(action) + QLatin1Char('.');
    const QString cards_named =
        first == last ? QStringLiteral("карточка %1%2").arg(prefix).arg(first)
                      : QStringLiteral("карточки %1%2–%1%3").arg(prefix).arg(first).arg(last);
    // The whole line, word for word: the set and the level by their own names, the cards, the
    // key only where the cards carry it, the page.
    QString expected_line = QString::fromUtf8(kActionNames[action - 1]) + QStringLiteral(" · ") +
                            QString::fromUtf8(kLevelNames[level - 1]) + QStringLiteral(" · ") +
                            cards_named;
    if (key_on_cards) expected_line += QStringLiteral(" · ключ серии ") + run.key;
    expected_line += QStringLiteral(" страница %1 из %2").arg(page + 1).arg(pages.size());
    EXPECT_EQ(joined, expected_line);
  }
  EXPECT_EQ(as_needed, layout.CardsFit()) << "the sheet's word on the fit is not what is printed";
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, CardsSheet, ::testing::ValuesIn(EveryChoice()),
                         [](const auto& info) {
                           const Choice& c = info.param;
                           return std::to_string(c.per_page) + "_a_page_" +
                                  std::to_string(c.font_size) + "pt" +
                                  (c.name_line ? "_name" : "") + (c.blanks ? "_blanks" : "");
                         });

// The counts a teacher relies on fit, for the widest numbers (all four actions, "сложный"): six
// a page with the name line at 12 and 14 pt, eight without it at 12 pt, four at 16 pt, and one
// or two a page at 16 pt with the answer blanks too.
TEST(CardsSheetFit, TheUsualChoicesFit) {
  const SheetRun run = MakeRun(7, 3, 1, 30, 5);
  const Choice fitting[] = {{6, 12, true, false}, {6, 14, true, false}, {8, 12, false, false},
                            {4, 16, true, false}, {1, 16, true, true},  {2, 16, true, true}};
  for (const Choice& c : fitting) {
    SheetSettings settings;
    settings.cards_per_page = c.per_page;
    settings.font_size = c.font_size;
    settings.name_line = c.name_line;
    settings.answer_blanks = c.blanks;
    EXPECT_TRUE(SheetLayout(run.model, settings).CardsFit()) << ::testing::PrintToString(c);
  }
}

// The largest card type and the name line's blanks, measured on the page: one card a page is
// large print; the blanks leave room to write a name, a class and a date.
TEST(CardsSheetLook, LargePrintAtOneAPageAndRoomToWriteTheName) {
  const SheetRun run = MakeRun(7, 2, 1, 6, 9);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto word_size = [](const PdfWord& word) {
    // The box of a word is as high as the typeface's ascent and descent: 1.107 of its size.
    return word.box.height() / 1.107;
  };
  for (const int per_page : {1, 6}) {
    for (const int size : {12, 14, 16}) {
      SCOPED_TRACE(std::to_string(per_page) + " a page at " + std::to_string(size) + " pt");
      SheetSettings settings;
      settings.cards_per_page = per_page;
      settings.font_size = size;
      const SheetLayout layout(run.model, settings);
      if (!layout.CardsFit()) continue;
      const QString path = dir.filePath(QStringLiteral("look.pdf"));
      ASSERT_TRUE(WritePdf(path, layout, SheetKind::kCards));
      const auto pages = PdfWords(path);
      ASSERT_FALSE(pages.empty());
      const auto& words = pages[0].words;
      const auto header = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
        return w.text == QStringLiteral("Вариант");
      });
      ASSERT_NE(header, words.end());
      EXPECT_GE(word_size(*header) + 0.05, per_page == 1 ? 20.0 : size);
      // The blanks after "имя", "Класс" and "Дата", in the first card.
      std::map<QString, double> blank_after;
      for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (Normalized(words[i + 1].text) != QStringLiteral("___")) continue;
        if (!blank_after.count(words[i].text))
          blank_after[words[i].text] = words[i + 1].box.width();
      }
      EXPECT_GE(blank_after[QStringLiteral("имя")], 50 * kPointsPerMillimetre);
      EXPECT_GE(blank_after[QStringLiteral("Класс")], 15 * kPointsPerMillimetre);
      EXPECT_GE(blank_after[QStringLiteral("Дата")], 20 * kPointsPerMillimetre);
    }
  }
}

}  // namespace
}  // namespace dc::sheet::test
