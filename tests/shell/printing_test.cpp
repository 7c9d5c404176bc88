#include "shell/printing.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>

#include "modal_answers.h"
#include "pdf_tools.h"
#include "print_dialog.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;

// The printed words in order, whatever the line breaks and spacing.
QStringList Words(const QString& text) {
  QString plain = text;
  plain.replace(QChar(0x00A0), QLatin1Char(' '));
  return plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QStringList Words(const Document& document) {
  QString text;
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
      if (!plain.trimmed().isEmpty()) lines.append(plain.simplified());
    }
  }
  return lines;
}

using Printing = ShellTest;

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
  for (const auto& c : cases) {
    EXPECT_EQ(AnswersFileBeside(QString::fromUtf8(c.cards)), QString::fromUtf8(c.answers))
        << c.cards;
  }
}

// The print dialog leaves one output file for both jobs; the answers must not replace the
// cards in it.
TEST_F(Printing, ToAFileKeepsTheCardsThereAndTheAnswersBesideThem) {
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 5, 5);
  const QString chosen = Path(QStringLiteral("урок.pdf"));
  ModalAnswers user;
  user.Then([&](QDialog& dialog) { PrintToFile(dialog, chosen); });
  form->BitBtn3Click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_EQ(user.DialogsSeen(), 1);

  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("урок.pdf"), QStringLiteral("урок_ответы.pdf")}));
  EXPECT_EQ(PdfTitle(chosen), QStringLiteral("Карточки"));
  EXPECT_EQ(PrintedLines(PdfPages(chosen)).value(0), QStringLiteral("Вариант 1.5."));
  const QString answers = Path(QStringLiteral("урок_ответы.pdf"));
  EXPECT_EQ(PdfTitle(answers), QStringLiteral("Ответы"));
  EXPECT_EQ(PrintedLines(PdfPages(answers)).value(0), QStringLiteral("1.5."));
  // The next print proposes the file the user chose, not the answers file.
  EXPECT_EQ(form->Printer().outputFileName(), chosen);
}

TEST_F(Printing, OneCardGivesTwoJobsWithItsLines) {
  auto form = OpenWindow();
  dialogs_.print_file = Path(QStringLiteral("cards.pdf"));
  Generate(*form, 5, 5);
  form->BitBtn3Click();
  EXPECT_EQ(dialogs_.printer_questions, 1);
  EXPECT_TRUE(dialogs_.errors.empty());

  const QString cards = Path(QStringLiteral("cards.pdf"));
  EXPECT_EQ(PdfTitle(cards), QStringLiteral("Карточки"));
  const QStringList card_pages = PdfPages(cards);
  ASSERT_EQ(card_pages.size(), 1);
  QStringList expected;
  for (const auto& line : form->CardsDocument().LineTexts()) {
    if (!line.empty()) expected.append(QString::fromStdString(line).simplified());
  }
  ASSERT_EQ(expected.size(), 13);
  EXPECT_EQ(PrintedLines(card_pages), expected);
  EXPECT_EQ(PrintedLines(card_pages).value(0), QStringLiteral("Вариант 1.5."));

  const QString answers = Path(QStringLiteral("cards_ответы.pdf"));
  EXPECT_EQ(PdfTitle(answers), QStringLiteral("Ответы"));
  const QStringList answer_pages = PdfPages(answers);
  ASSERT_EQ(answer_pages.size(), 1);
  EXPECT_EQ(PrintedLines(answer_pages).value(0), QStringLiteral("1.5."));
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
  // The first page is full before the second begins: it ends far down the run.
  EXPECT_GE(PrintedLines({card_pages[0]}).size(), 40);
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
    const auto pages = PdfWordBoxes(Path(QString::fromUtf8(name)));
    ASSERT_FALSE(pages.empty());
    double left = 1e9;
    double top = 1e9;
    for (const auto& page : pages) {
      EXPECT_NEAR(page.size.width(), 210 * kPointsPerMillimetre, 1);
      EXPECT_NEAR(page.size.height(), 297 * kPointsPerMillimetre, 1);
      ASSERT_FALSE(page.words.empty());
      for (const QRectF& word : page.words) {
        left = std::min(left, word.left());
        top = std::min(top, word.top());
        EXPECT_LE(word.right(), page.size.width() - margin);
        EXPECT_LE(word.bottom(), page.size.height() - margin);
      }
    }
    EXPECT_GE(left, margin);
    EXPECT_GE(top, margin);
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
  dialogs_.print_file = Path(QStringLiteral("missing/folder/cards.pdf"));
  form->BitBtn3Click();
  EXPECT_EQ(dialogs_.errors.size(), 1u);  // the command ends at the error
  EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace dc::shell::test
