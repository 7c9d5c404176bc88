// What the teacher reads in the window's caption and in the standard dialogs the window opens.
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "modal_answers.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using DialogTexts = ShellTest;

// Looks through every button box of the dialog and returns the text of the first accept-role
// button, with the mnemonic ampersands removed so it compares with a plain word like "Сохранить";
// empty when there is none.
QString AcceptButtonText(QDialog& dialog) {
  for (auto* box : dialog.findChildren<QDialogButtonBox*>()) {
    for (auto* button : box->buttons()) {
      if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
        return button->text().remove(QLatin1Char('&'));
      }
    }
  }
  return {};
}

// The files of `dir` that a name filter of the file dialog ("Описание (*.a *.b)") lets show.
QStringList FilesShownBy(const QString& filter, const QString& dir) {
  // Takes what stands in the first pair of parentheses: "(*.a *.b)" gives "*.a *.b", which
  // nameFiltersFromString splits into two patterns; "(*)" gives "*", which matches names without a
  // dot too.
  const auto match = QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(filter);
  QStringList files =
      QDir(dir).entryList(QDir::nameFiltersFromString(match.captured(1)), QDir::Files);
  // Sorted, since the expected lists below are written in name order.
  files.sort();
  return files;
}

// The name must appear exactly once in the caption as shown: neither missing nor repeated.
TEST_F(DialogTexts, CaptionNamesTheProgramOnce) {
  auto form = OpenWindow();
  EXPECT_EQ(ShownTitle(form->windowTitle()).count(QStringLiteral("Десятичные дроби")), 1)
      << ShownTitle(form->windowTitle()).toStdString();
}

TEST_F(DialogTexts, SaveDialogsAreTitledAndFilteredAsAsked) {
  auto form = OpenWindowWithStandardDialogs();
  // A run of card 7 alone, so there are cards to save.
  Generate(*form, 7, 7);
  // Files of three kinds are in the folder beforehand: no extension, another extension and .rtf,
  // so each filter shows which of them it lets through.
  for (const char* name : {"README", "notes.txt", "old.rtf"}) {
    QFile file(Path(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList filters;
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
        EXPECT_EQ(ShownTitle(dialog.windowTitle()), QStringLiteral("Сохранение карточек"));
        EXPECT_EQ(AcceptButtonText(dialog), QStringLiteral("Сохранить"));
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        filters = files->nameFilters();
        // The name is typed without an extension; the check after the dialogs expects cards.rtf,
        // so the saved file gains .rtf.
        files->selectFile(Path(QStringLiteral("cards")));
        ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
      })
      .Then([&](QDialog& dialog) {
        EXPECT_EQ(ShownTitle(dialog.windowTitle()), QStringLiteral("Сохранение ответов"));
        // Cancelling the answers' question leaves the cards alone saved.
        ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole);
      });
  form->BitBtn2Click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("cards.rtf"))));

  // Exactly two filters: the .rtf one, then all files.
  ASSERT_EQ(filters.size(), 2);
  EXPECT_EQ(FilesShownBy(filters[0], dir_.path()),
            (QStringList{QStringLiteral("cards.rtf"), QStringLiteral("old.rtf")}));
  // "All files" means all of them, those without a dot in their name too.
  EXPECT_EQ(FilesShownBy(filters[1], dir_.path()),
            (QStringList{QStringLiteral("README"), QStringLiteral("cards.rtf"),
                         QStringLiteral("notes.txt"), QStringLiteral("old.rtf")}));
}

// The answers' question opens in the folder just chosen for the cards, proposing the answers'
// name, whatever folder was used before.
TEST_F(DialogTexts, TheAnswersQuestionOpensInTheCardsFolder) {
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 7, 7);
  // A subfolder other than the temporary folder itself, so a second dialog that opens there shows
  // it follows the cards' choice.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("урок")));
  const QString lesson = Path(QStringLiteral("урок"));
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(lesson + QStringLiteral("/карточки.rtf"));
        ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
      })
      .Then([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        // Both sides are made absolute, so the spelling of the paths cannot differ.
        EXPECT_EQ(files.directory().absolutePath(), QDir(lesson).absolutePath());
        ASSERT_EQ(files.selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(files.selectedFiles()[0]).fileName(),
                  QStringLiteral("СДД_7-7_простой_ответы.rtf"));
        ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
      });
  form->BitBtn2Click();
  EXPECT_TRUE(user.AllGiven());
  // The lesson folder ends up with exactly the two files, under these names.
  QStringList saved = QDir(lesson).entryList(QDir::Files);
  saved.sort();
  EXPECT_EQ(saved, (QStringList{QStringLiteral("СДД_7-7_простой_ответы.rtf"),
                                QStringLiteral("карточки.rtf")}));
}

// The window system writes the title in a bold font beside its buttons; all of it must fit.
TEST_F(DialogTexts, ErrorBoxTitleFitsTheBox) {
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 7, 7);
  // A plain file stands where the path needs a folder, so writing not-a-folder/c.rtf fails and the
  // error box opens.
  QFile blocker(Path(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(Path(QStringLiteral("not-a-folder/c.rtf")));
        ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
      })
      .Then([&](QDialog& dialog) {
        // The answers' question: cancelled, so that the cards alone are saved.
        ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole);
      })
      .Then([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(QStringLiteral("c.rtf")));
        // The title's width is measured in the title bar font, made bold.
        QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
        title_font.setBold(true);
        const int title_width =
            QFontMetrics(title_font).horizontalAdvance(ShownTitle(box->windowTitle()));
        // Room for three title-bar buttons of 32 pixels each: a title 200 pixels wide needs a box
        // at least 296 pixels wide.
        const int window_buttons = 3 * 32;
        EXPECT_LE(title_width + window_buttons, box->width())
            << ShownTitle(box->windowTitle()).toStdString();
        // Closing the box lets BitBtn2Click return.
        box->accept();
      });
  form->BitBtn2Click();
  EXPECT_TRUE(user.AllGiven());
}

}  // namespace
}  // namespace dc::shell::test
