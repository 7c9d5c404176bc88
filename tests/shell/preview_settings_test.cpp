// The sheets' preview opens as the teacher left it: its choices and size kept in the settings
// file, in a section of their own, also after a restart; and it opens large enough to read a
// whole page on a laptop screen.
#include "shell/preview_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "shell/settings.h"
#include "shell/sheet_page_view.h"
#include "shell/sheet_preview.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

// The four choices of the window as the settings file has always held them, with a comment and
// a section of another program around them.
constexpr const char* kWindowSections =
    "; kept by hand\r\n[TypPrimer]\r\nTPrimer=5\r\n[BegNumber]\r\nBNumber=3\r\n"
    "[EndNumber]\r\nENumber=30\r\n[TypNumber]\r\nTNumber=2\r\n[Other]\r\nName=значение\r\n";

TEST(PreviewSettingsText, KeptInASectionOfItsOwnBesideTheOtherSettings) {
  PreviewChoices choices;
  choices.sheet.cards_per_page = 4;
  choices.sheet.font_size = 14;
  choices.sheet.name_line = false;
  choices.sheet.key_on_cards = false;
  choices.sheet.title = "Контрольная работа № 3";
  choices.sheet.answer_blanks = true;
  choices.sheet.check_address = "https://school.example.org/cards/";
  choices.answers_table = true;
  const std::string after =
      WritePreviewSize(WritePreviewChoices(kWindowSections, choices), WindowSize{1000, 640, false});
  EXPECT_EQ(after, std::string(kWindowSections) +
                       "[Sheets]\r\nPerPage=4\r\nFontSize=14\r\nNameLine=0\r\nKeyOnCards=0\r\n"
                       "Title=Контрольная работа № 3\r\nAnswerBlanks=1\r\nAnswers=table\r\n"
                       "CheckAddress=https://school.example.org/cards/\r\nWidth=1000\r\n"
                       "Height=640\r\nMaximized=0\r\n");
  EXPECT_EQ(ReadPreviewChoices(after), choices);
  EXPECT_EQ(ReadPreviewSize(after), (WindowSize{1000, 640, false}));
  EXPECT_EQ(ReadSettings(after), (Settings{5, 3, 30, 2}));
  // Written again with the defaults, only the section's values change.
  const std::string again = WritePreviewChoices(after, PreviewChoices{});
  EXPECT_EQ(again.substr(0, std::string(kWindowSections).size()), kWindowSections);
  EXPECT_EQ(ReadPreviewChoices(again), PreviewChoices{});
}

// A value the preview does not offer reads as the default of its choice; the others stand.
TEST(PreviewSettingsText, AValueNotOfferedIsIgnored) {
  const std::string long_title(161, 'a');
  const std::string long_address = "https://" + std::string(293, 'a');
  const struct {
    std::string ini;
    int per_page;
    int font_size;
    bool name_line;
    std::string title;
    bool table;
    std::string address;
  } cases[] = {
      {"", 6, 12, true, "", false, ""},
      {"[Sheets]\nPerPage=8\nFontSize=16\nNameLine=0\n", 8, 16, false, "", false, ""},
      {"[Sheets]\nPerPage=7\nFontSize=16\n", 6, 16, true, "", false, ""},
      {"[Sheets]\nPerPage=four\nFontSize=13\nNameLine=2\n", 6, 12, true, "", false, ""},
      {"[Sheets]\nPerPage=-6\nNameLine=yes\nAnswers=grid\n", 6, 12, true, "", false, ""},
      {"[sheets]\nperpage = 2\nanswers=table\n", 2, 12, true, "", true, ""},
      {"[Sheets]\nTitle=" + long_title + "\nCheckAddress=ftp://school.example.org/\n", 6, 12, true,
       "", false, ""},
      {"[Sheets]\nTitle=" + std::string(160, 'a') + "\n", 6, 12, true, std::string(160, 'a'), false,
       ""},
      {"[Sheets]\nCheckAddress=" + long_address + "\n", 6, 12, true, "", false, ""},
      {"[Sheets]\nCheckAddress=http://10.0.0.1/c/\nTitle=  Урок 5  \n", 6, 12, true, "Урок 5",
       false, "http://10.0.0.1/c/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    const PreviewChoices read = ReadPreviewChoices(c.ini);
    EXPECT_EQ(read.sheet.cards_per_page, c.per_page);
    EXPECT_EQ(read.sheet.font_size, c.font_size);
    EXPECT_EQ(read.sheet.name_line, c.name_line);
    EXPECT_EQ(read.sheet.title, c.title);
    EXPECT_EQ(read.answers_table, c.table);
    EXPECT_EQ(read.sheet.check_address, c.address);
  }
}

TEST(PreviewOpeningSize, AWholePageBesideTheChoicesOnALaptop) {
  const QSize smallest(600, 500);
  const struct {
    const char* what;
    std::optional<WindowSize> kept;
    QRect available;
    QSize size;
  } cases[] = {
      {"1366 × 768", std::nullopt, QRect(0, 0, 1366, 728), QSize(1180, 660)},
      {"1920 × 1080", std::nullopt, QRect(0, 0, 1920, 1040), QSize(1180, 660)},
      {"1024 × 600", std::nullopt, QRect(0, 0, 1024, 570), QSize(1008, 530)},
      {"kept", WindowSize{900, 620, false}, QRect(0, 0, 1366, 728), QSize(900, 620)},
      {"kept on a smaller screen", WindowSize{1800, 1000, false}, QRect(0, 0, 1366, 728),
       QSize(1350, 688)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpeningSize(c.kept, c.available, smallest), c.size) << c.what;
  }
}

using PreviewSettings = ShellTest;

SheetPreview* OpenSheets(TForm1& form) {
  for (auto* open : form.findChildren<SheetPreview*>()) delete open;
  form.SheetsButton->click();
  return form.findChild<SheetPreview*>();
}

// What the teacher sets in the preview, all of it away from the defaults.
void ChooseEverything(SheetPreview& preview) {
  preview.PerPageChoice->setCurrentIndex(preview.PerPageChoice->findText(QStringLiteral("4")));
  preview.FontSizeChoice->setCurrentIndex(
      preview.FontSizeChoice->findText(QStringLiteral("14 пт")));
  preview.NameLineBox->setChecked(false);
  preview.KeyOnCardsBox->setChecked(false);
  preview.TitleField->setText(QStringLiteral("Контрольная работа № 3"));
  preview.AnswerBlanksBox->setChecked(true);
  preview.AnswersFormChoice->setCurrentIndex(
      preview.AnswersFormChoice->findText(QStringLiteral("таблицей")));
  preview.CheckAddressField->setText(QStringLiteral("https://school.example.org/cards/"));
  preview.resize(760, 600);  // within the test screen's 800 × 800
}

// The preview's controls show what ChooseEverything set, and its pages are laid out so.
void ExpectEverythingChosen(SheetPreview& preview) {
  EXPECT_EQ(preview.PerPageChoice->currentText(), QStringLiteral("4"));
  EXPECT_EQ(preview.FontSizeChoice->currentText(), QStringLiteral("14 пт"));
  EXPECT_FALSE(preview.NameLineBox->isChecked());
  EXPECT_FALSE(preview.KeyOnCardsBox->isChecked());
  EXPECT_EQ(preview.TitleField->text(), QStringLiteral("Контрольная работа № 3"));
  EXPECT_TRUE(preview.AnswerBlanksBox->isChecked());
  EXPECT_EQ(preview.AnswersFormChoice->currentText(), QStringLiteral("таблицей"));
  EXPECT_EQ(preview.CheckAddressField->text(), QStringLiteral("https://school.example.org/cards/"));
  EXPECT_EQ(preview.size(), QSize(760, 600));
  const sheet::SheetSettings& laid_out = preview.Layout().Settings();
  EXPECT_EQ(laid_out.cards_per_page, 4);
  EXPECT_EQ(laid_out.font_size, 14);
  EXPECT_FALSE(laid_out.key_on_cards);
  EXPECT_EQ(laid_out.title, "Контрольная работа № 3");
  EXPECT_EQ(laid_out.check_address, "https://school.example.org/cards/");
  preview.SheetChoice->setCurrentIndex(1);
  EXPECT_EQ(preview.ShownSheet(), sheet::SheetKind::kAnswersTable);
}

TEST_F(PreviewSettings, TheChoicesAndSizeComeBackAlsoAfterARestart) {
  WriteSettingsFile(kWindowSections);
  auto form = OpenWindow();
  Generate(*form, 3, 30);  // the range stored: the window writes its values back unchanged
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  ChooseEverything(*preview);
  preview->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
  QApplication::processEvents();  // the closed preview goes

  preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  {
    SCOPED_TRACE("opened again");
    ExpectEverythingChosen(*preview);
  }
  preview->reject();  // Esc
  form->close();
  form.reset();

  // The window's own four values are written back as they were read.
  const QByteArray file = ReadFile(SettingsPath());
  EXPECT_TRUE(file.startsWith(kWindowSections)) << file.toStdString();
  EXPECT_TRUE(file.contains("[Sheets]\r\n")) << file.toStdString();

  form = OpenWindow();
  Generate(*form, 1, 12);
  preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  SCOPED_TRACE("after a restart");
  ExpectEverythingChosen(*preview);
}

// A preview open when the window closes keeps its choices as well.
TEST_F(PreviewSettings, APreviewLeftOpenKeepsItsChoicesWhenTheWindowCloses) {
  {
    auto form = OpenWindow();
    Generate(*form, 1, 12);
    SheetPreview* preview = OpenSheets(*form);
    ASSERT_NE(preview, nullptr);
    ChooseEverything(*preview);
    form->close();
  }
  auto form = OpenWindow();
  Generate(*form, 1, 12);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  ExpectEverythingChosen(*preview);
}

// A stored value the preview does not offer leaves that choice at its default, the others as
// stored.
TEST_F(PreviewSettings, ABadStoredValueIsIgnored) {
  WriteSettingsFile(
      "[Sheets]\nPerPage=5\nFontSize=16\nNameLine=0\nKeyOnCards=maybe\nAnswers=table\n"
      "CheckAddress=school.example.org\nTitle=Урок 7\nWidth=-3\nHeight=700\n");
  auto form = OpenWindow();
  Generate(*form, 1, 12);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->PerPageChoice->currentText(), QStringLiteral("6"));
  EXPECT_EQ(preview->FontSizeChoice->currentText(), QStringLiteral("16 пт"));
  EXPECT_FALSE(preview->NameLineBox->isChecked());
  EXPECT_TRUE(preview->KeyOnCardsBox->isChecked());
  EXPECT_EQ(preview->AnswersFormChoice->currentText(), QStringLiteral("таблицей"));
  EXPECT_TRUE(preview->CheckAddressField->text().isEmpty());
  EXPECT_FALSE(preview->CheckAddressMessage->isVisibleTo(preview));
  EXPECT_EQ(preview->TitleField->text(), QStringLiteral("Урок 7"));
  EXPECT_EQ(preview->Layout().Settings().title, "Урок 7");
}

// At the size it opens at on a 1366 × 768 laptop the preview shows a whole A4 page at about
// three quarters of its printed size, and every control whole. DC_SHELL_SCREENSHOTS=FOLDER
// keeps a picture of it.
TEST_F(PreviewSettings, TheOpeningSizeShowsAWholePageAndEveryControl) {
  auto form = OpenWindow();
  Generate(*form, 1, 30);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  preview->resize(OpeningSize(std::nullopt, QRect(0, 0, 1366, 728), QSize(600, 500)));
  preview->CheckAddressField->setText(QStringLiteral("school.example.org"));  // its message shows
  preview->TitleField->setText(QStringLiteral("Самостоятельная работа № 12"));
  preview->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
  EXPECT_EQ(preview->size(), QSize(1180, 660));

  // The page: 297 mm high in at least 620 pixels (at 96 dpi it prints in 1123).
  EXPECT_GE(preview->PageView->height() - 16, 620);
  for (QWidget* control : preview->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(preview) || control == preview->PageView) continue;
    SCOPED_TRACE(control->objectName().toStdString() + " " + control->metaObject()->className());
    const QRect box(control->mapTo(preview, QPoint(0, 0)), control->size());
    EXPECT_TRUE(preview->rect().contains(box));
    if (qobject_cast<QLabel*>(control) == nullptr || !static_cast<QLabel*>(control)->wordWrap()) {
      EXPECT_GE(control->width(), control->minimumSizeHint().width());
    }
    EXPECT_GE(control->height(), control->minimumSizeHint().height());
  }
  // A usual title and address show whole in their fields, beside the clear button.
  for (const QString& text : {QStringLiteral("Самостоятельная работа № 12"),
                              QStringLiteral("https://school.example.org/cards/")}) {
    for (QLineEdit* field : {preview->TitleField, preview->CheckAddressField}) {
      EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(text) + field->height())
          << text.toStdString();
    }
  }
  if (const QByteArray folder = qgetenv("DC_SHELL_SCREENSHOTS"); !folder.isEmpty()) {
    EXPECT_TRUE(preview->grab().save(QString::fromLocal8Bit(folder) + "/sheet-preview.png"));
  }
}

}  // namespace
}  // namespace dc::shell::test
