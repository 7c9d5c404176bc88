/*
 * Tests that the print command writes the cards and their answers as two PDF files and that the
 * printed pages hold the generated text whole. Each test opens the window through the shared
 * fixture and generates a run. It answers the printer question either through the fixture's
 * `dialogs_` values or, via `ModalAnswers`, in the real print dialog. It then presses the print
 * button and reads the files back with the PDF helpers. The local helpers turn no-break spaces
 * into plain ones and drop blank lines and spacing before comparing, so only the words and their
 * order count, not where a line wraps.
 */
#include "shell/printing.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>

#include "core/documents/file_names.h"
#include "modal_answers.h"
#include "pdf_tools.h"
#include "print_dialog.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

// 72 points per inch over 25.4 mm per inch, about 2.835 points per millimetre; 20 mm is then about
// 56.7 points, and an A4 sheet about 595.3 by 841.9 points.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

// The printed words in order, whatever the line breaks and spacing.
QStringList Words(const QString& text) {
  QString plain = text;
  // A no-break space becomes a plain space first, so that it separates words like any other blank.
  plain.replace(QChar(0x00A0), QLatin1Char(' '));
  // Runs of blanks and newlines count as one separator, and SkipEmptyParts drops the empty pieces
  // at the ends, so " 1)  0,5\n" gives ["1)", "0,5"].
  return plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QStringList Words(const Document& document) {
  QString text;
  // A newline after each document line keeps the last word of one line from joining the first word
  // of the next.
  for (const auto& line : document.LineTexts()) text += QString::fromStdString(line) + '\n';
  return Words(text);
}

// The non-empty printed lines with their blanks trimmed.
QStringList PrintedLines(const QStringList& pages) {
  QStringList lines;
  for (const auto& page : pages) {
    for (const auto& line : page.split(QLatin1Char('\n'))) {
      QString plain = line;
      plain.replace(QChar(0x00A0), QLatin1Char(' '));
      // Lines that hold only blanks are dropped, and simplified() collapses inner runs, so "1)
      // 0,5 " is kept as "1) 0,5".
      if (!plain.trimmed().isEmpty()) lines.append(plain.simplified());
    }
  }
  return lines;
}

using Printing = ShellTest;

// "_ответы" goes before the last dot of the file name only. A dot in a folder name is ignored, an
// earlier dot in the name stays, a name without an extension just gets the ending, and the
// extension keeps its case.
TEST(PrintFiles, AnswersGoBesideTheCardsWithTheirEndingBeforeTheExtension) {
  const struct {
    const char* cards;
    const char* answers;
  } cases[] = {
      {"/home/t/урок.pdf", "/home/t/урок_ответы.pdf"},
      {"/home/t/урок", "/home/t/урок_ответы"},
      {"/home/t.d/урок.5.pdf", "/home/t.d/урок.5_ответы.pdf"},
      {"урок.PDF", "урок_ответы.PDF"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswersFileBeside(c.cards), c.answers) << c.cards;
}

// The print dialog leaves one output file for both jobs; the answers must not replace the
// cards in it.
TEST_F(Printing, ToAFileKeepsTheCardsThereAndTheAnswersBesideThem) {
  // Here the real print dialog appears and is answered by `ModalAnswers`, not by the `dialogs_`
  // values the other tests set.
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 5, 5);
  const QString chosen = Path(QStringLiteral("урок.pdf"));
  ModalAnswers user;
  user.Then([&](QDialog& dialog) { PrintToFile(dialog, chosen); });
  // The queued answer fills the one print dialog; the expectations below check that both jobs used
  // that single dialog.
  form->BitBtn3Click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_EQ(user.DialogsSeen(), 1);

  // Exactly these two files: nothing else, such as a leftover temporary file, may remain in the
  // folder.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("урок.pdf"), QStringLiteral("урок_ответы.pdf")}));
  EXPECT_EQ(PdfTitle(chosen), QStringLiteral("Карточки"));
  // value(0) gives an empty string when nothing was printed, so an empty PDF fails the comparison
  // instead of reading past the list.
  EXPECT_EQ(PrintedLines(PdfPages(chosen)).value(0), QStringLiteral("Вариант 1.5."));
  const QString answers = Path(QStringLiteral("урок_ответы.pdf"));
  EXPECT_EQ(PdfTitle(answers), QStringLiteral("Ответы"));
  EXPECT_EQ(PrintedLines(PdfPages(answers)).value(0), QStringLiteral("1.5."));
  // The next print proposes the file the user chose, not the answers file.
  EXPECT_EQ(form->Printer().outputFileName(), chosen);
  // The status line names both files, the one the user did not name too.
  EXPECT_EQ(form->StatusText(),
            QStringLiteral("Напечатано в файлы: карточки — «урок.pdf», ответы — «урок_ответы.pdf» "
                           "(папка %1).")
                .arg(QDir::toNativeSeparators(dir_.path())));
}

TEST_F(Printing, StatusLineNamesTheFilesAlsoWithoutAnExtension) {
  auto form = OpenWindow();
  // A name without an extension, so the answers file gets "_ответы" at the very end.
  dialogs_.print_file = Path(QStringLiteral("урок"));
  Generate(*form, 2, 2);
  const QString before = form->StatusText();
  // The first press is cancelled at the printer question, and the status line must not change.
  dialogs_.accept_printer = false;
  form->BitBtn3Click();
  EXPECT_EQ(form->StatusText(), before) << "nothing printed, nothing said";
  dialogs_.accept_printer = true;
  form->BitBtn3Click();
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("урок_ответы"))));
  EXPECT_EQ(
      form->StatusText(),
      QStringLiteral("Напечатано в файлы: карточки — «урок», ответы — «урок_ответы» (папка %1).")
          .arg(QDir::toNativeSeparators(dir_.path())));
}

// The words of a printed line, with no-break spaces as spaces.
QStringList LineWords(const QString& line) {
  return Words(line);
}

// Checks that every page of a printed cards file starts with a card's header and holds only
// whole cards, each its header and twelve examples numbered 1) to 12), the cards first..last
// of `set` in order. Returns the failures found.
QStringList CheckWholeCards(const std::vector<QStringList>& pages, int set, int first, int last) {
  QStringList faults;
  // The card number carries over from page to page, because the cards of one run continue across
  // pages.
  int card = first;
  for (size_t p = 0; p < pages.size(); ++p) {
    const QStringList& lines = pages[p];
    for (qsizetype i = 0; i < lines.size();) {
      const QString header = QStringLiteral("Вариант %1.%2.").arg(set).arg(card);
      // The first mismatch ends the check, so only one fault is reported even if later pages are
      // wrong too.
      if (lines[i] != header) {
        faults.append(QStringLiteral("page %1 line %2: \"%3\" where \"%4\" should begin")
                          .arg(p + 1)
                          .arg(i + 1)
                          .arg(lines[i], header));
        return faults;
      }
      for (int example = 1; example <= 12; ++example) {
        const qsizetype at = i + example;
        // Running out of lines before example 12 means the page ended inside the card and its rest
        // moved to the next page.
        if (at >= lines.size() ||
            LineWords(lines[at]).value(0) != QStringLiteral("%1)").arg(example)) {
          faults.append(QStringLiteral("page %1: card %2 ends before its example %3")
                            .arg(p + 1)
                            .arg(card)
                            .arg(example));
          return faults;
        }
      }
      // Skips the header and its 12 examples, 13 lines in all, to where the next card's header
      // must be.
      i += 13;
      ++card;
    }
  }
  // After cards 1 to 30 are all found, `card` is 31; any other value gives the number actually
  // printed, `card - first`.
  if (card != last + 1) faults.append(QStringLiteral("%1 cards printed").arg(card - first));
  return faults;
}

// The same for the answers: each page starts with a block's header "7.17.", and each block
// holds the answers 1) to 12) on the lines below it.
QStringList CheckWholeAnswers(const std::vector<QStringList>& pages, int set, int first, int last) {
  QStringList faults;
  int card = first;
  // Captures N from "N)" only at the start or after a blank, so in "1) 0,75 2) 3" it finds 1 and
  // 2, but not a digit followed by ")" inside an expression.
  static const QRegularExpression number(QStringLiteral("(?:^|\\s)(\\d+)\\)"));
  for (size_t p = 0; p < pages.size(); ++p) {
    const QStringList& lines = pages[p];
    for (qsizetype i = 0; i < lines.size();) {
      const QString header = QStringLiteral("%1.%2.").arg(set).arg(card);
      if (lines[i] != header) {
        faults.append(QStringLiteral("page %1 line %2: \"%3\" where \"%4\" should begin")
                          .arg(p + 1)
                          .arg(i + 1)
                          .arg(lines[i], header));
        return faults;
      }
      QString block;
      // The block's lines are gathered up to the line that ends with a dot, which closes the
      // block.
      for (++i; i < lines.size() && !lines[i].endsWith(QLatin1Char('.')); ++i) {
        block += lines[i] + QLatin1Char(' ');
      }
      // When the page runs out first, the block is left without its closing dot, and the check
      // below reports it as cut.
      if (i < lines.size()) block += lines[i++];
      QStringList numbers;
      QString plain = block;
      plain.replace(QChar(0x00A0), QLatin1Char(' '));
      for (auto it = number.globalMatch(plain); it.hasNext();)
        numbers.append(it.next().captured(1));
      QStringList expected;
      for (int k = 1; k <= 12; ++k) expected.append(QString::number(k));
      // The numbers must be exactly 1 to 12 in order, and the block must end with its dot; a
      // missing or repeated number is also a fault.
      if (numbers != expected || !block.endsWith(QLatin1Char('.'))) {
        faults.append(QStringLiteral("page %1: the answers of card %2 are cut: %3")
                          .arg(p + 1)
                          .arg(card)
                          .arg(block));
        return faults;
      }
      ++card;
    }
  }
  if (card != last + 1)
    faults.append(QStringLiteral("%1 answers blocks printed").arg(card - first));
  return faults;
}

// A class set of 30 cards of every set: no page ends inside a card or inside the answers of
// one, at any level.
TEST_F(Printing, NoPageEndsInsideACardOrItsAnswers) {
  auto form = OpenWindow();
  // 7 sets by 3 levels gives 21 runs, each printed into a file of its own.
  for (int set = 1; set <= 7; ++set) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QStringLiteral("set %1, level %2").arg(set).arg(level).toStdString());
      form->ActionButtons[static_cast<size_t>(set - 1)]->setChecked(true);
      form->LevelGroup->button(level)->setChecked(true);
      const QString file = Path(QStringLiteral("set%1-%2.pdf").arg(set).arg(level));
      dialogs_.print_file = file;
      Generate(*form, 1, 30);
      form->BitBtn3Click();
      ASSERT_TRUE(dialogs_.errors.empty());
      const auto card_pages = PdfPageLines(file);
      ASSERT_GE(card_pages.size(), 5u);
      EXPECT_EQ(CheckWholeCards(card_pages, set, 1, 30), QStringList());
      const auto answer_pages =
          PdfPageLines(QString::fromStdString(AnswersFileBeside(file.toStdString())));
      ASSERT_GE(answer_pages.size(), 2u);
      EXPECT_EQ(CheckWholeAnswers(answer_pages, set, 1, 30), QStringList());
    }
  }
}

TEST_F(Printing, OneCardGivesTwoJobsWithItsLines) {
  auto form = OpenWindow();
  dialogs_.print_file = Path(QStringLiteral("cards.pdf"));
  Generate(*form, 5, 5);
  form->BitBtn3Click();
  // One printer question serves both the cards job and the answers job.
  EXPECT_EQ(dialogs_.printer_questions, 1);
  EXPECT_TRUE(dialogs_.errors.empty());

  const QString cards = Path(QStringLiteral("cards.pdf"));
  EXPECT_EQ(PdfTitle(cards), QStringLiteral("Карточки"));
  const QStringList card_pages = PdfPages(cards);
  ASSERT_EQ(card_pages.size(), 1);
  QStringList expected;
  for (const auto& line : form->CardsDocument().LineTexts()) {
    // Blank document lines are skipped and spacing is simplified, to match how `PrintedLines`
    // reads the PDF.
    if (!line.empty()) expected.append(QString::fromStdString(line).simplified());
  }
  // One card is its header plus 12 examples.
  ASSERT_EQ(expected.size(), 13);
  EXPECT_EQ(PrintedLines(card_pages), expected);
  EXPECT_EQ(PrintedLines(card_pages).value(0), QStringLiteral("Вариант 1.5."));

  const QString answers = Path(QStringLiteral("cards_ответы.pdf"));
  EXPECT_EQ(PdfTitle(answers), QStringLiteral("Ответы"));
  const QStringList answer_pages = PdfPages(answers);
  ASSERT_EQ(answer_pages.size(), 1);
  EXPECT_EQ(PrintedLines(answer_pages).value(0), QStringLiteral("1.5."));
  // Comparing words rather than lines makes the check independent of where the printer wrapped the
  // answers.
  EXPECT_EQ(Words(answer_pages.join('\n')), Words(form->AnswersDocument()));
}

TEST_F(Printing, LongRunBreaksIntoPagesAndLosesNothing) {
  auto form = OpenWindow();
  dialogs_.print_file = Path(QStringLiteral("cards.pdf"));
  form->RadioButton10->setChecked(true);
  Generate(*form, 1, 8);  // 112 lines of cards
  form->BitBtn3Click();
  EXPECT_TRUE(dialogs_.errors.empty());
  const QStringList card_pages = PdfPages(Path(QStringLiteral("cards.pdf")));
  ASSERT_GE(card_pages.size(), 2);
  EXPECT_EQ(Words(card_pages.join('\n')), Words(form->CardsDocument()));
  // The first page is full before the second begins: it holds as many whole cards of
  // thirteen lines as fit, three at least.
  EXPECT_GE(PrintedLines({card_pages[0]}).size(), 39);
  // A line count divisible by 13 means the first page ends exactly between two cards.
  EXPECT_EQ(PrintedLines({card_pages[0]}).size() % 13, 0);
  // 112 - 8 = 104, the 8 cards at 13 lines each; the second page must hold fewer, so the first
  // page took its share.
  EXPECT_TRUE(PrintedLines({card_pages[1]}).size() < 112 - 8);
  const QStringList answer_pages = PdfPages(Path(QStringLiteral("cards_ответы.pdf")));
  EXPECT_EQ(Words(answer_pages.join('\n')), Words(form->AnswersDocument()));
}

// Every printed word lies at least 20 mm inside each edge of an A4 sheet.
TEST_F(Printing, PagesKeepMarginsOfTwentyMillimetres) {
  auto form = OpenWindow();
  dialogs_.print_file = Path(QStringLiteral("cards.pdf"));
  form->RadioButton10->setChecked(true);
  Generate(*form, 1, 8);
  form->BitBtn3Click();
  EXPECT_TRUE(dialogs_.errors.empty());
  const double margin = 20 * kPointsPerMillimetre;
  for (const char* name : {"cards.pdf", "cards_ответы.pdf"}) {
    SCOPED_TRACE(name);
    const auto pages = PdfWords(Path(QString::fromUtf8(name)));
    ASSERT_FALSE(pages.empty());
    double left = 1e9;
    double top = 1e9;
    for (const auto& page : pages) {
      // A tolerance of one point allows for rounding of the page size in the PDF.
      EXPECT_NEAR(page.size.width(), 210 * kPointsPerMillimetre, 1);
      EXPECT_NEAR(page.size.height(), 297 * kPointsPerMillimetre, 1);
      ASSERT_FALSE(page.words.empty());
      for (const PdfWord& word : page.words) {
        left = std::min(left, word.box.left());
        top = std::min(top, word.box.top());
        // The right and bottom edges are checked for each word; the left and top are checked once,
        // on the smallest values found.
        EXPECT_LE(word.box.right(), page.size.width() - margin);
        EXPECT_LE(word.box.bottom(), page.size.height() - margin);
      }
    }
    EXPECT_GE(left, margin);
    EXPECT_GE(top, margin);
    // The leftmost word lies within one point of the margin.
    EXPECT_LE(left, margin + 1);  // the text starts at the margin, not further in
  }
}

TEST_F(Printing, CancelledPrinterChoicePrintsNothing) {
  auto form = OpenWindow();
  dialogs_.print_file = Path(QStringLiteral("cards.pdf"));
  Generate(*form, 1, 1);
  dialogs_.accept_printer = false;
  form->BitBtn3Click();
  EXPECT_EQ(dialogs_.printer_questions, 1);
  EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

TEST_F(Printing, PrinterThatCannotStartShowsTheError) {
  auto form = OpenWindow();
  Generate(*form, 1, 1);
  // A folder that does not exist, so the PDF output cannot be opened.
  dialogs_.print_file = Path(QStringLiteral("missing/folder/cards.pdf"));
  form->BitBtn3Click();
  EXPECT_EQ(dialogs_.errors.size(), 1u);  // the command ends at the error
  EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace dc::shell::test
