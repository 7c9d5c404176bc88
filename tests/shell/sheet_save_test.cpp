// The sheets' "Сохранить PDF" and "Печать" as the teacher meets them: every question asked
// through the window's dialogs, the pair saved all or nothing, the reason of a failure in
// Russian.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>

#include "modal_answers.h"
#include "pdf_tools.h"
#include "shell/recent_folder.h"
#include "shell/sheet_preview.h"
#include "shell_fixture.h"
#include "support/font_config.h"
#include "support/small_disk.h"

namespace dc::shell::test {
namespace {

using ::dc::test::FillLeaving;
using ::dc::test::Mount;
using SheetSave = ShellTest;

// Opens the sheets of the run the window shows, as a click on the button does; a preview
// opened before is closed first.
SheetPreview* OpenSheets(TForm1& form) {
  for (auto* open : form.findChildren<SheetPreview*>()) delete open;
  form.SheetsButton->click();
  return form.findChild<SheetPreview*>();
}

// The names in a folder, hidden ones too.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDir::Name);
}

TEST_F(SheetSave, EveryQuestionGoesThroughTheWindowsDialogs) {
  auto form = OpenWindow();
  Generate(*form, 1, 30);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);

  // The paper: asked through the window's dialogs; cancelled, nothing changes.
  dialogs_.accept_page_setup = false;
  preview->PageSetupButton->click();
  EXPECT_EQ(dialogs_.page_setup_questions, 1);

  // The file: the PDF kind, named after the run; cancelled, nothing is written.
  preview->SavePdfButton->click();
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].title, QStringLiteral("Сохранение листов в PDF"));
  EXPECT_EQ(dialogs_.questions[0].proposed_name, QStringLiteral("СДД_1-30_простой_примеры.pdf"));
  EXPECT_EQ(dialogs_.questions[0].kind, FileKind::kPdf);
  EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("config")});

  // The printer: a PDF file named by the user, the answers beside it.
  dialogs_.print_file = Path(QStringLiteral("печать.pdf"));
  preview->PrintButton->click();
  EXPECT_EQ(dialogs_.printer_questions, 1);
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(PdfPageCount(Path(QStringLiteral("печать.pdf"))), 5);
  EXPECT_TRUE(PdfPages(Path(QStringLiteral("печать_ответы.pdf")))
                  .join(QString())
                  .contains(QStringLiteral("Вариант 1.30.")));
  EXPECT_FALSE(PdfPages(Path(QStringLiteral("печать_ответы.pdf")))
                   .join(QString())
                   .contains(QStringLiteral("Фамилия")));
  EXPECT_EQ(preview->StatusLabel->text(),
            QStringLiteral("Напечатано в файлы: печать.pdf и печать_ответы.pdf."));
}

// The window's "Печать" and the sheets' "Печать" name the answers file by one rule: a cards
// file named "..._примеры.pdf" gets "..._ответы.pdf" beside it, not "..._примеры_ответы.pdf".
TEST_F(SheetSave, BothPrintsPutTheAnswersBesideTheCardsByOneRule) {
  auto form = OpenWindow();
  Generate(*form, 1, 2);
  dialogs_.print_file = Path(QStringLiteral("окно_примеры.pdf"));
  form->BitBtn3Click();
  dialogs_.print_file = Path(QStringLiteral("листы_примеры.pdf"));
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  preview->PrintButton->click();
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("листы_ответы.pdf"), QStringLiteral("листы_примеры.pdf"),
                         QStringLiteral("окно_ответы.pdf"), QStringLiteral("окно_примеры.pdf")}));
  EXPECT_EQ(PdfTitle(Path(QStringLiteral("окно_ответы.pdf"))), QStringLiteral("Ответы"));
  EXPECT_EQ(PdfTitle(Path(QStringLiteral("листы_ответы.pdf"))), QStringLiteral("Ответы"));
}

TEST_F(SheetSave, AFailedSaveIsToldInRussianAndChangesNothing) {
  auto form = OpenWindow();
  Generate(*form, 1, 6);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("урок_ответы.pdf")));
  QFile old_cards(Path(QStringLiteral("урок_примеры.pdf")));
  ASSERT_TRUE(old_cards.open(QIODevice::WriteOnly));
  old_cards.write("old cards");
  old_cards.close();
  const QStringList before = Entries(dir_.path());

  dialogs_.save_answers = {Path(QStringLiteral("урок_примеры.pdf"))};
  preview->SavePdfButton->click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], QStringLiteral("Не удалось записать файл \"%1\".\n"
                                               "Это имя уже носит папка.")
                                    .arg(Path(QStringLiteral("урок_ответы.pdf"))));
  EXPECT_EQ(Entries(dir_.path()), before);
  EXPECT_EQ(ReadFile(Path(QStringLiteral("урок_примеры.pdf"))), QByteArray("old cards"));
  EXPECT_EQ(preview->StatusLabel->text(), QString());
}

// With too little room left for the new answers, "Сохранить PDF" over an existing pair of 300
// cards keeps the old pair whole (never the new cards beside the old answers), leaves no
// temporary file, and says the disk is full.
TEST_F(SheetSave, OnAFullDiskTheOldPairStaysWhole) {
  const QString disk = Path(QStringLiteral("флешка"));
  Mount mount(disk.toStdString(), 0, "size=8m");
  if (!mount.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (needs root)";
  const QString cards = disk + QStringLiteral("/урок_примеры.pdf");
  const QString answers = disk + QStringLiteral("/урок_ответы.pdf");

  auto form = OpenWindow();
  Generate(*form, 1, 300);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  dialogs_.save_answers = {cards, cards};
  preview->SavePdfButton->click();
  ASSERT_TRUE(dialogs_.errors.empty());
  const QByteArray old_cards = ReadFile(cards);
  const QByteArray old_answers = ReadFile(answers);
  ASSERT_GT(old_answers.size(), 20000);

  // Another series of the same 300 cards: files of about the same size. Room is left for the
  // new cards and half the new answers.
  Generate(*form, 1, 300);
  preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  FillLeaving(disk.toStdString(),
              static_cast<uintmax_t>(old_cards.size() + old_answers.size() / 2));
  preview->SavePdfButton->click();

  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(
      dialogs_.errors[0],
      QStringLiteral("Не удалось записать файл \"%1\".\nНа диске не осталось места.").arg(answers));
  EXPECT_EQ(ReadFile(cards), old_cards);
  EXPECT_EQ(ReadFile(answers), old_answers);
  EXPECT_EQ(Entries(disk), (QStringList{QStringLiteral("filler"), QStringLiteral("урок_ответы.pdf"),
                                        QStringLiteral("урок_примеры.pdf")}));
}

// The pair the preview saves is, byte for byte, the pair the command line writes for the same
// key and choices: one writer, and bytes that depend on the sheets alone (no date, no order
// left to chance), on a second save as on the first.
TEST_F(SheetSave, ThePairIsTheCommandLinesByteForByte) {
  auto form = OpenWindow();
  form->ActionButtons[6]->setChecked(true);
  Generate(*form, 1, 12);
  const QString key = KeyInStatus(*form);
  ASSERT_FALSE(key.isEmpty());
  QTemporaryDir cli_out;
  ASSERT_TRUE(cli_out.isValid());
  QProcess cli;
  cli.start(QStringLiteral(DC_CLI_PROGRAM),
            {QStringLiteral("--key"), key, QStringLiteral("--format"), QStringLiteral("pdf"),
             QStringLiteral("--out"), cli_out.path()});
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  const QString cards = QStringLiteral("АДсДД_1-12_простой_примеры.pdf");
  const QString answers = QStringLiteral("АДсДД_1-12_простой_ответы.pdf");
  const QByteArray cli_cards = ReadFile(cli_out.filePath(cards));
  const QByteArray cli_answers = ReadFile(cli_out.filePath(answers));
  ASSERT_GT(cli_cards.size(), 10000);

  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    SheetPreview* preview = OpenSheets(*form);
    ASSERT_NE(preview, nullptr);
    dialogs_.questions.clear();
    dialogs_.save_answers = {Path(cards)};
    preview->SavePdfButton->click();
    ASSERT_TRUE(dialogs_.errors.empty());
    EXPECT_TRUE(ReadFile(Path(cards)) == cli_cards);
    EXPECT_TRUE(ReadFile(Path(answers)) == cli_answers);
  }
}

// Without the typeface the sheets are laid out with (Liberation Serif not installed), the
// preview neither saves nor prints them in another: it says why, asks for no printer, and
// writes nothing. The window runs in a process of its own whose fonts lack the typeface.
TEST_F(SheetSave, WithoutItsTypefaceNothingIsSavedOrPrinted) {
  const ::dc::test::FontConfig fonts(::dc::test::FontConfig::SheetTypeface::kMissing);
  ASSERT_TRUE(fonts.ready()) << fonts.reason();
  const ::dc::test::ScopedVariable config("FONTCONFIG_FILE", fonts.file());
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QString told = QStringLiteral(
      "Листы не нарисованы: шрифт Liberation Serif, по которому они размечены, не установлен или "
      "не читается (пакет fonts-liberation2). Другим шрифтом строки вышли бы за свои места.");
  const auto save_and_print = [&] {
    auto form = OpenWindow();
    Generate(*form, 1, 6);
    SheetPreview* preview = OpenSheets(*form);
    dialogs_.save_answers = {Path(QStringLiteral("урок_примеры.pdf"))};
    preview->SavePdfButton->click();
    dialogs_.print_file = Path(QStringLiteral("печать.pdf"));
    preview->PrintButton->click();
    const bool told_twice = dialogs_.errors == std::vector<QString>{told, told};
    const bool nothing_written = Entries(dir_.path()) == QStringList{QStringLiteral("config")};
    std::cerr << "errors: " << dialogs_.errors.size() << ", printer asked "
              << dialogs_.printer_questions
              << " times, files: " << Entries(dir_.path()).join(QStringLiteral(", ")).toStdString()
              << "\n";
    std::_Exit(told_twice && nothing_written && dialogs_.printer_questions == 0 ? 0 : 1);
  };
  EXPECT_EXIT(save_and_print(), ::testing::ExitedWithCode(0), "");
}

// After "Сохранить PDF" the next save dialog opens in the folder the sheets were saved into,
// also after a restart.
TEST_F(SheetSave, TheFolderSavedIntoIsTheOneRemembered) {
  const QString folder = Path(QStringLiteral("уроки/5Б"));
  ASSERT_TRUE(QDir().mkpath(folder));
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 1, 6);
  SheetPreview* preview = OpenSheets(*form);
  ASSERT_NE(preview, nullptr);
  {
    ModalAnswers user;
    user.Then([&](QDialog& dialog) {
      static_cast<QFileDialog&>(dialog).selectFile(folder + QStringLiteral("/урок_примеры.pdf"));
      ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
    });
    preview->SavePdfButton->click();
    EXPECT_TRUE(user.AllGiven());
  }
  ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/урок_ответы.pdf")));
  EXPECT_EQ(RecentFolder(SettingsPath()), folder);

  // The window's "Сохранить", in a window started again, opens there.
  form.reset();
  form = OpenWindowWithStandardDialogs();
  Generate(*form, 1, 2);
  QString opened_in;
  ModalAnswers next;
  next.Then([&](QDialog& dialog) {
        opened_in = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        dialog.reject();
      })
      .Then([&](QDialog& dialog) { dialog.reject(); });
  form->BitBtn2Click();
  EXPECT_TRUE(next.AllGiven());
  EXPECT_EQ(opened_in, folder);
}

}  // namespace
}  // namespace dc::shell::test
