// The sheets for cutting in the window: the button, the preview, saving and printing through
// the standard dialogs.
#include "shell/sheet_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "core/documents/file_names.h"
#include "modal_answers.h"
#include "pdf_tools.h"
#include "print_dialog.h"
#include "shell/sheet_page_view.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using SheetPreviewTest = ShellTest;

const QRegularExpression kKeyPattern(QStringLiteral("\\b[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}\\b"));

// Opens the sheets of the run the window shows, as a click on the button does.
SheetPreview* OpenSheets(TForm1& form) {
  // Clicking the button is what builds and shows the preview. findChild then returns the first
  // SheetPreview under the window, or nullptr if the click made none, which the callers check.
  form.SheetsButton->click();
  return form.findChild<SheetPreview*>();
}

// A fresh window has no cards, so the button starts disabled and is enabled only after Generate
// produces a run.
TEST_F(SheetPreviewTest, ButtonBesideSaveAndPrintIsReadyOnceCardsAreMade) {
  auto form = OpenWindowWithStandardDialogs();
  QPushButton* button = form->SheetsButton;
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(button->icon().isNull());
  EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("Листы для нарезки")));
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Листы для нарезки"));
  EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
  // Sharing BitBtn3's parent puts the new button in the same container as "Печать", which is what
  // "beside" means here.
  EXPECT_EQ(button->parentWidget(), form->BitBtn3->parentWidget());

  Generate(*form, 1, 3);
  EXPECT_TRUE(button->isEnabled());
  // Tab goes from "Печать" to it.
  form->show();
  // Focus only settles in an active window, and processEvents delivers the pending focus change
  // before the focus chain is walked.
  QApplication::setActiveWindow(form.get());
  form->BitBtn3->setFocus();
  QApplication::processEvents();
  QWidget* next = form->BitBtn3->nextInFocusChain();
  while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, button);
  // A new choice of level leaves the shown cards: the sheets wait for a new run as saving does.
  form->RadioButton10->click();
  EXPECT_FALSE(button->isEnabled());
}

TEST_F(SheetPreviewTest, SavePdfWritesBothSheetsAsPreviewed) {
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 1, 30);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  // Thirty cards at the default six a page fill exactly 30 / 6 = 5 pages.
  EXPECT_EQ(preview->PageCountLabel->text(), QStringLiteral("из 5"));  // six cards a page

  QString proposed;
  QStringList filters;
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(ShownTitle(dialog.windowTitle()), QStringLiteral("Сохранение листов в PDF"));
    // The proposed name is read before selectFile replaces it with the test's own path.
    proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
    filters = files->nameFilters();
    files->selectFile(Path(QStringLiteral("урок_примеры.pdf")));
    ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
  });
  preview->SavePdfButton->click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("_1-30_простой_примеры.pdf")))
      << proposed.toStdString();
  EXPECT_TRUE(filters.value(0).contains(QStringLiteral("(*.pdf)")));

  const QString cards = Path(QStringLiteral("урок_примеры.pdf"));
  const QString answers = Path(QStringLiteral("урок_ответы.pdf"));
  ASSERT_TRUE(QFile::exists(cards));
  ASSERT_TRUE(QFile::exists(answers));
  // The saved files must have exactly as many pages as the preview's layout reports, for cards and
  // for answers alike.
  EXPECT_EQ(PdfPageCount(cards), preview->Layout().PageCount(sheet::SheetKind::kCards));
  EXPECT_EQ(PdfPageCount(answers), preview->Layout().PageCount(sheet::SheetKind::kAnswers));
  EXPECT_EQ(preview->StatusLabel->text(),
            QStringLiteral("Сохранены файлы: урок_примеры.pdf и урок_ответы.pdf."));
  const QStringList pages = PdfPages(cards);
  ASSERT_EQ(pages.size(), 5);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Вариант 1.1.")));
  // The key on each of the six cards and on the line that names the page.
  EXPECT_EQ(pages[4].count(kKeyPattern), 6 + 1);
}

TEST_F(SheetPreviewTest, SettingsChangeThePagesAndAnOverfullPageOffersWhatFits) {
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 1, 30);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  // One card a page turns 30 cards into 30 pages.
  preview->PerPageChoice->setCurrentText(QStringLiteral("1"));
  EXPECT_EQ(preview->PageCountLabel->text(), QStringLiteral("из 30"));
  preview->SheetChoice->setCurrentIndex(1);
  EXPECT_EQ(preview->ShownSheet(), sheet::SheetKind::kAnswers);
  // Switching back to the cards sheet makes the later fit checks concern the cards layout.
  preview->SheetChoice->setCurrentIndex(0);

  preview->PerPageChoice->setCurrentText(QStringLiteral("8"));
  // findData selects the entry whose stored data is 16, not the sixteenth item.
  preview->FontSizeChoice->setCurrentIndex(preview->FontSizeChoice->findData(16));
  EXPECT_TRUE(preview->FitLabel->isVisibleTo(preview));
  EXPECT_TRUE(preview->FitLabel->text().startsWith(
      QStringLiteral("8 карточек на странице при шрифте 16 пт не помещаются.")));
  // Both outputs stay disabled while the chosen layout overflows a page.
  EXPECT_FALSE(preview->SavePdfButton->isEnabled());
  EXPECT_FALSE(preview->PrintButton->isEnabled());
  ASSERT_TRUE(preview->TakeFittingButton->isVisibleTo(preview));
  preview->TakeFittingButton->click();
  // Taking the fitting layout lowers the per-page count below the 8 that did not fit.
  EXPECT_LT(preview->PerPageChoice->currentData().toInt(), 8);
  EXPECT_TRUE(preview->Layout().CardsFit());
  EXPECT_FALSE(preview->FitLabel->isVisibleTo(preview));
  EXPECT_TRUE(preview->SavePdfButton->isEnabled());

  // PgDn in the page view turns the page.
  preview->PerPageChoice->setCurrentText(QStringLiteral("6"));
  preview->FontSizeChoice->setCurrentIndex(0);
  preview->PageView->setFocus();
  QKeyEvent page_down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(preview->PageView, &page_down);
  // The page field counts from one and the view from zero, so one PgDn from the first page shows 2
  // and 1.
  EXPECT_EQ(preview->PageField->value(), 2);
  EXPECT_EQ(preview->PageView->Page(), 1);
}

TEST_F(SheetPreviewTest, PrintSendsTheCardsAndThenTheAnswers) {
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 1, 13);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  const QString chosen = Path(QStringLiteral("печать.pdf"));
  ModalAnswers user;
  user.Then([&](QDialog& dialog) { PrintToFile(dialog, chosen); });
  preview->PrintButton->click();
  EXPECT_TRUE(user.AllGiven());
  // Thirteen cards at six a page give 6 + 6 + 1, so 3 pages, and card 1.13 sits alone on the third
  // page, index 2.
  EXPECT_EQ(PdfPageCount(chosen), 3);
  // The answers go to the chosen name with "_ответы" inserted before ".pdf", by the same rule that
  // AnswersFileBeside checks below.
  EXPECT_EQ(PdfPageCount(Path(QStringLiteral("печать_ответы.pdf"))),
            preview->Layout().PageCount(sheet::SheetKind::kAnswers));
  EXPECT_TRUE(PdfPages(chosen).value(2).contains(QStringLiteral("Вариант 1.13.")));
  EXPECT_TRUE(PdfPages(Path(QStringLiteral("печать_ответы.pdf")))
                  .join(QString())
                  .contains(QStringLiteral("Вариант 1.13.")));
}

// About 1,700 pages take a while: the progress shows, and "Отмена" leaves no file behind.
TEST_F(SheetPreviewTest, LongSaveShowsProgressAndCancelLeavesNoFile) {
  auto form = OpenWindowWithStandardDialogs();
  // 9999 cards at six a page need 1667 pages, enough for the save to show its progress dialog.
  Generate(*form, 1, 9999);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  bool progress_seen = false;
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
        // The first modal is the save dialog, so it is cast without a check and given a file name.
        static_cast<QFileDialog&>(dialog).selectFile(Path(QStringLiteral("все_примеры.pdf")));
        ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
      })
      .Then([&](QDialog& dialog) {
        // The second modal must be the progress dialog, and pressing its "Отмена" button cancels
        // the save.
        progress_seen = qobject_cast<QProgressDialog*>(&dialog) != nullptr;
        for (auto* button : dialog.findChildren<QPushButton*>()) {
          if (button->text() == QStringLiteral("Отмена")) button->click();
        }
      });
  preview->SavePdfButton->click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_TRUE(progress_seen);
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("все_примеры.pdf"))));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("все_ответы.pdf"))));
  // The filter matches every name containing ".pdf", so no partial or temporary PDF may remain
  // under any name.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).filter(QStringLiteral(".pdf")).size(), 0);
  EXPECT_EQ(preview->StatusLabel->text(),
            QStringLiteral("Сохранение отменено: файлы не изменены."));
}

TEST(SheetFiles, AnswersPdfGoesBesideTheCardsPdf) {
  const struct {
    const char* cards;
    const char* answers;
  } cases[] = {
      {"/home/t/СДД_1-30_простой_примеры.pdf", "/home/t/СДД_1-30_простой_ответы.pdf"},
      {"/home/t/урок.pdf", "/home/t/урок_ответы.pdf"},
      {"/home/t/урок", "/home/t/урок_ответы"},
  };
  // The first case replaces a trailing "_примеры" with "_ответы". The second inserts "_ответы"
  // before the extension, and the third, with no extension, just appends it.
  for (const auto& c : cases) EXPECT_EQ(AnswersFileBeside(c.cards), c.answers);
}

}  // namespace
}  // namespace dc::shell::test
