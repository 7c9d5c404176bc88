#include "shell/printing.h"

#include <QProcess>
#include <QRegularExpression>

#include "shell_fixture.h"

namespace dc::shell::testing {
namespace {

// The text of a PDF, one string per page.
QStringList PdfPages(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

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

class Printing : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dialogs_.print_files = {Path(QStringLiteral("cards.pdf")), Path(QStringLiteral("answers.pdf"))};
  }
};

TEST_F(Printing, OneCardGivesTwoJobsWithItsLines) {
  auto form = OpenWindow();
  Generate(*form, 5, 5);
  form->BitBtn3Click();
  EXPECT_EQ(dialogs_.printer_questions, 1);
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(dialogs_.job_names,
            (std::vector<QString>{QStringLiteral("Карточки"), QStringLiteral("Ответы")}));

  const QStringList card_pages = PdfPages(Path(QStringLiteral("cards.pdf")));
  ASSERT_EQ(card_pages.size(), 1);
  QStringList expected;
  for (const auto& line : form->CardsDocument().LineTexts()) {
    if (!line.empty()) expected.append(QString::fromStdString(line).simplified());
  }
  ASSERT_EQ(expected.size(), 13);
  EXPECT_EQ(PrintedLines(card_pages), expected);
  EXPECT_EQ(PrintedLines(card_pages).first(), QStringLiteral("Вариант 1.5."));

  const QStringList answer_pages = PdfPages(Path(QStringLiteral("answers.pdf")));
  ASSERT_EQ(answer_pages.size(), 1);
  EXPECT_EQ(PrintedLines(answer_pages).first(), QStringLiteral("1.5."));
  EXPECT_EQ(Words(answer_pages.join('\n')), Words(form->AnswersDocument()));
}

TEST_F(Printing, LongRunBreaksIntoPagesAndLosesNothing) {
  auto form = OpenWindow();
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
  const QStringList answer_pages = PdfPages(Path(QStringLiteral("answers.pdf")));
  EXPECT_EQ(Words(answer_pages.join('\n')), Words(form->AnswersDocument()));
}

TEST_F(Printing, CancelledPrinterChoicePrintsNothing) {
  auto form = OpenWindow();
  Generate(*form, 1, 1);
  dialogs_.accept_printer = false;
  form->BitBtn3Click();
  EXPECT_EQ(dialogs_.printer_questions, 1);
  EXPECT_TRUE(dialogs_.job_names.empty());
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("cards.pdf"))));
}

TEST_F(Printing, PrinterThatCannotStartShowsTheError) {
  auto form = OpenWindow();
  Generate(*form, 1, 1);
  dialogs_.print_files = {Path(QStringLiteral("missing/folder/cards.pdf")),
                          Path(QStringLiteral("answers.pdf"))};
  form->BitBtn3Click();
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.job_names.size(), 1u);  // the command ends at the error
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("answers.pdf"))));
}

}  // namespace
}  // namespace dc::shell::testing
