// The sheets' choices in the window's preview as a teacher meets them in the PDF files: the key
// left off the cards, the title of the work, room for the answers, the marking table, the QR
// codes of the check page, and the paper picked in the print dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <map>

#include "pane_lines.h"
#include "pdf_tools.h"
#include "shell/sheet_preview.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using SheetChoices = ShellTest;

// Opens the sheets of the run the window shows, as a click on the button does.
SheetPreview* OpenSheets(TForm1& form) {
  form.SheetsButton->click();
  return form.findChild<SheetPreview*>();
}

// The words of every page of a PDF, each page's words in one list.
std::vector<QStringList> PageWords(const QString& path) {
  std::vector<QStringList> pages;
  for (const PdfTextPage& page : PdfWords(path)) {
    QStringList words;
    for (const PdfWord& word : page.words) words.append(word.text);
    pages.push_back(words);
  }
  return pages;
}

// The teacher types `text`, letters of any alphabet, into the field with the focus.
void TypeText(QWidget* field, const QString& text) {
  for (const QChar letter : text) {
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
  }
}

// The number of cards on a page: their headers, "Вариант" followed by the card's number.
qsizetype CardsOn(const QStringList& words) {
  return words.count(QStringLiteral("Вариант"));
}

class SavedSheets : public SheetChoices {
 protected:
  // Makes cards 1..`last` and opens their sheets.
  SheetPreview* Open(int last) {
    form_ = OpenWindow();
    Generate(*form_, 1, last);
    key_ = KeyInStatus(*form_);
    return OpenSheets(*form_);
  }
  // "Сохранить PDF" into урок_примеры.pdf and урок_ответы.pdf.
  void Save(SheetPreview& preview) {
    dialogs_.save_answers.push_back(Path(QStringLiteral("урок_примеры.pdf")));
    ASSERT_TRUE(preview.SavePdfButton->isEnabled());
    preview.SavePdfButton->click();
    ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front().toStdString();
  }
  QString Cards() const { return Path(QStringLiteral("урок_примеры.pdf")); }
  QString Answers() const { return Path(QStringLiteral("урок_ответы.pdf")); }

  std::unique_ptr<TForm1> form_;
  QString key_;
};

TEST_F(SavedSheets, WithoutTheKeyOnTheCardsOnlyTheAnswersCarryIt) {
  SheetPreview* preview = Open(30);
  ASSERT_NE(preview, nullptr);
  ASSERT_FALSE(key_.isEmpty());
  EXPECT_TRUE(preview->KeyOnCardsBox->isChecked()) << "on by default";
  EXPECT_EQ(preview->KeyOnCardsBox->text(), QStringLiteral("Кл&юч серии на карточках"));
  preview->KeyOnCardsBox->click();
  Save(*preview);

  const auto cards = PageWords(Cards());
  ASSERT_EQ(cards.size(), 5u);
  for (const QStringList& page : cards) {
    EXPECT_EQ(CardsOn(page), 6);
    EXPECT_FALSE(page.join(QLatin1Char(' ')).contains(key_)) << page.join(' ').toStdString();
  }
  const auto answers = PageWords(Answers());
  ASSERT_FALSE(answers.empty());
  for (const QStringList& page : answers) {
    EXPECT_TRUE(page.join(QLatin1Char(' ')).contains(key_)) << page.join(' ').toStdString();
  }
}

TEST_F(SavedSheets, TheTitleOfTheWorkIsOnEveryCard) {
  SheetPreview* preview = Open(14);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->TitleField->text().isEmpty()) << "none by default";
  EXPECT_EQ(preview->TitleField->placeholderText(), QStringLiteral("Самостоятельная работа"));
  preview->TitleField->setFocus();
  TypeText(preview->TitleField, QStringLiteral("Контрольная работа № 3"));
  Save(*preview);

  const auto cards = PageWords(Cards());
  ASSERT_EQ(cards.size(), 3u);
  qsizetype titles = 0;
  for (const QStringList& page : cards) {
    EXPECT_EQ(page.count(QStringLiteral("Контрольная")), CardsOn(page));
    EXPECT_EQ(page.count(QStringLiteral("№")), CardsOn(page));
    titles += page.count(QStringLiteral("Контрольная"));
  }
  EXPECT_EQ(titles, 14);
}

// The title is held to 160 bytes of UTF-8: 80 Cyrillic letters; typing goes no further.
TEST_F(SavedSheets, TheTitleStopsAtItsLimit) {
  SheetPreview* preview = Open(1);
  ASSERT_NE(preview, nullptr);
  preview->TitleField->setFocus();
  TypeText(preview->TitleField, QString(100, QChar(0x0416)));  // "Ж"
  EXPECT_EQ(preview->TitleField->text(), QString(80, QChar(0x0416)));
  TypeText(preview->TitleField, QStringLiteral("z"));
  EXPECT_EQ(preview->TitleField->text().size(), 80);
}

// Each example ends with "=" and a blank to write the answer on; without the choice, neither.
TEST_F(SavedSheets, AnswerBlanksFollowEveryExample) {
  SheetPreview* preview = Open(8);
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->AnswerBlanksBox->isChecked()) << "off by default";
  Save(*preview);
  for (const QStringList& page : PageWords(Cards())) {
    EXPECT_EQ(page.count(QStringLiteral("=")), 0);
  }

  preview->AnswerBlanksBox->click();
  Save(*preview);
  const std::vector<PdfTextPage> pages = PdfWords(Cards());
  ASSERT_EQ(pages.size(), 2u);
  int examples = 0;
  for (const PdfTextPage& page : pages) {
    for (size_t i = 0; i < page.words.size(); ++i) {
      if (page.words[i].text != QStringLiteral("=")) continue;
      ++examples;
      // The next word of the line is the blank: underscores, to the right on the same baseline.
      ASSERT_LT(i + 1, page.words.size());
      const PdfWord& blank = page.words[i + 1];
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^_{4,}$")).match(blank.text).hasMatch())
          << blank.text.toStdString();
      EXPECT_NEAR(blank.box.bottom(), page.words[i].box.bottom(), 1.0);
      EXPECT_GT(blank.box.left(), page.words[i].box.right());
    }
  }
  EXPECT_EQ(examples, 8 * 12);
}

// The answers of one card in the window's answers pane: "1) 8,737; 2) …; 12) 0,5." under "1.17.".
QStringList PaneAnswers(const TForm1& form, int card) {
  const QStringList lines = PaneLines(form.RichEdit2);
  const qsizetype header = lines.indexOf(QStringLiteral("1.%1.").arg(card));
  if (header < 0 || header + 1 >= lines.size()) return {};
  QString line = lines[header + 1];
  line.chop(1);  // the full stop
  QStringList answers;
  for (const QString& item : line.split(QStringLiteral("; "))) {
    answers.append(item.section(QChar(0x00A0), 1));
  }
  return answers;
}

// The marking table: a class of thirty on one page, a row per card in order, printed and saved
// as the answers, and shown as the answers sheet in the preview.
TEST_F(SavedSheets, TheAnswersAsATableHoldThirtyCardsOnOnePage) {
  SheetPreview* preview = Open(30);
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->AnswersFormChoice->currentText(), QStringLiteral("блоками"));
  preview->SheetChoice->setCurrentIndex(1);
  const QString block_pages = preview->PageCountLabel->text();
  EXPECT_NE(block_pages, QStringLiteral("из 1"));
  preview->AnswersFormChoice->setCurrentIndex(
      preview->AnswersFormChoice->findText(QStringLiteral("таблицей")));
  EXPECT_EQ(preview->ShownSheet(), sheet::SheetKind::kAnswersTable);
  EXPECT_EQ(preview->PageCountLabel->text(), QStringLiteral("из 1"));
  Save(*preview);
  dialogs_.print_file = Path(QStringLiteral("печать.pdf"));
  preview->PrintButton->click();
  ASSERT_TRUE(dialogs_.errors.empty());

  for (const QString& answers : {Answers(), Path(QStringLiteral("печать_ответы.pdf"))}) {
    SCOPED_TRACE(answers.toStdString());
    const std::vector<QStringList> lines = PdfPageLines(answers);
    ASSERT_EQ(lines.size(), 1u);
    // The heading, then the rows "1.1 …" to "1.30 …" from the top down.
    const QStringList& page = lines[0];
    const qsizetype heading =
        page.indexOf(QRegularExpression(QStringLiteral("^Вариант 1 2 3 4 5 6 7 8 9 10 11 12$")));
    ASSERT_GE(heading, 0) << page.join('\n').toStdString();
    for (int card = 1; card <= 30; ++card) {
      ASSERT_LT(heading + card, page.size());
      const QStringList row = page[heading + card].split(QLatin1Char(' '));
      EXPECT_EQ(row.value(0), QStringLiteral("1.%1").arg(card));
      EXPECT_EQ(row.mid(1), PaneAnswers(*form_, card)) << "card " << card;
    }
  }
}

// The QR code of each card holds the check address with the card's key and number, as a
// phone's camera reads it from the printed page.
TEST_F(SavedSheets, EveryCardsCodeOpensItsCheck) {
  if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) {
    GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  }
  SheetPreview* preview = Open(8);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->CheckAddressField->text().isEmpty()) << "no codes by default";
  Save(*preview);
  EXPECT_TRUE(PdfQrCodes(Cards(), 1, 150).isEmpty());

  const QString address = QStringLiteral("https://school.example.org/cards/");
  preview->CheckAddressField->setFocus();
  TypeText(preview->CheckAddressField, address);
  EXPECT_FALSE(preview->CheckAddressMessage->isVisibleTo(preview));
  Save(*preview);
  QStringList read = PdfQrCodes(Cards(), 1, 150) + PdfQrCodes(Cards(), 2, 150);
  read.sort();
  QStringList expected;
  for (int card = 1; card <= 8; ++card) {
    expected.append(address + QStringLiteral("#key=") + key_ + QStringLiteral("&card=") +
                    QString::number(card));
  }
  expected.sort();
  EXPECT_EQ(read, expected);
}

// An address that is not a web page's is refused beside the field, as the command line refuses
// its --check-url: no codes, and nothing printed or saved until it is mended.
TEST_F(SavedSheets, AnAddressThatIsNotAWebPagesIsRefused) {
  SheetPreview* preview = Open(6);
  ASSERT_NE(preview, nullptr);
  const struct {
    QString typed;
    bool refused;
  } cases[] = {
      {QString(), false},
      {QStringLiteral("https://school.example.org/cards/"), false},
      {QStringLiteral("http://192.168.1.5:8080/"), false},
      {QStringLiteral("  https://school.example.org/  "), false},
      {QStringLiteral("school.example.org/cards/"), true},
      {QStringLiteral("ftp://school.example.org/"), true},
      {QStringLiteral("https://school.example.org/мои карточки/"), true},
      {QStringLiteral("HTTPS://SCHOOL.EXAMPLE.ORG/"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    preview->CheckAddressField->setText(c.typed);
    EXPECT_EQ(preview->CheckAddressMessage->isVisibleTo(preview), c.refused);
    EXPECT_EQ(preview->SavePdfButton->isEnabled(), !c.refused);
    EXPECT_EQ(preview->PrintButton->isEnabled(), !c.refused);
    EXPECT_EQ(preview->Layout().Settings().check_address.empty(),
              c.typed.trimmed().isEmpty() || c.refused);
  }
  preview->CheckAddressField->setText(QStringLiteral("school.example.org"));
  EXPECT_EQ(
      preview->CheckAddressMessage->text(),
      QStringLiteral("Нужен адрес страницы, начинающийся с https:// или http://, без пробелов."));
  // 300 bytes at most: the field takes no more.
  const QString longest = QStringLiteral("https://") + QString(292, QLatin1Char('a'));
  preview->CheckAddressField->setText(longest);
  preview->CheckAddressField->setFocus();
  preview->CheckAddressField->end(false);
  TypeText(preview->CheckAddressField, QStringLiteral("bc"));
  EXPECT_EQ(preview->CheckAddressField->text(), longest);
  EXPECT_TRUE(preview->SavePdfButton->isEnabled());
}

// The paper picked in the print dialog is the paper the sheets are laid out on: every page of
// both files has its size, and the cards and answers lie on it within the 10 mm margins.
TEST_F(SavedSheets, ThePaperPickedForPrintingIsThePaperOfThePages) {
  const struct {
    const char* what;
    QPageSize::PageSizeId paper;
    int per_page;
    double width, height;  // points
    int cards_pages;
  } cases[] = {
      {"Letter", QPageSize::Letter, 6, 612, 792, 3},
      {"A5", QPageSize::A5, 2, 419.5, 595.3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SheetPreview* preview = Open(14);
    ASSERT_NE(preview, nullptr);
    preview->PerPageChoice->setCurrentIndex(preview->PerPageChoice->findData(c.per_page));
    const QString printed = Path(QString::fromUtf8(c.what) + QStringLiteral(".pdf"));
    dialogs_.print_file = printed;
    dialogs_.print_paper = QPageSize(c.paper);
    preview->PrintButton->click();
    ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front().toStdString();
    EXPECT_EQ(preview->Layout().Settings().page_size.id(), c.paper) << "the preview shows it too";

    const double margin = 10 / 25.4 * 72;
    for (const QString& file :
         {printed, Path(QString::fromUtf8(c.what) + QStringLiteral("_ответы.pdf"))}) {
      SCOPED_TRACE(file.toStdString());
      const std::vector<PdfTextPage> pages = PdfWords(file);
      ASSERT_FALSE(pages.empty());
      if (file == printed) {
        EXPECT_EQ(pages.size(), static_cast<size_t>(c.cards_pages));
      }
      for (const PdfTextPage& page : pages) {
        EXPECT_NEAR(page.size.width(), c.width, 1.0);
        EXPECT_NEAR(page.size.height(), c.height, 1.0);
        ASSERT_FALSE(page.words.empty());
        // Only the line naming the page stands in the top margin, above the cards.
        for (const PdfWord& word : page.words) {
          EXPECT_GE(word.box.left(), margin - 0.5) << word.text.toStdString();
          EXPECT_GE(word.box.top(), word.text == QStringLiteral("Вариант") ? margin - 0.5 : 5.0)
              << word.text.toStdString();
          EXPECT_LE(word.box.right(), c.width - margin + 0.5) << word.text.toStdString();
          EXPECT_LE(word.box.bottom(), c.height - margin + 0.5) << word.text.toStdString();
        }
      }
    }
    EXPECT_TRUE(PdfPages(printed).join(QString()).contains(QStringLiteral("Вариант 1.14.")));
    form_.reset();
  }
}

}  // namespace
}  // namespace dc::shell::test
