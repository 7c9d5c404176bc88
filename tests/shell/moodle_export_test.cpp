// "Для Moodle…" in the window: the run shown saved as Moodle XML or GIFT, the same bytes as the
// command line writes for its key, all or nothing, the reason of a failure in Russian.
#include "shell/moodle_export.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "key_dialog.h"
#include "modal_answers.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using MoodleExport = ShellTest;

// The file `decimal-cards-cli --key KEY --format FORMAT` writes, read back; empty when it fails.
QByteArray CommandLineFile(const QString& key, const char* format) {
  QTemporaryDir out;
  if (!out.isValid()) return {};
  QProcess cli;
  cli.start(QStringLiteral(DC_CLI_PROGRAM),
            {QStringLiteral("--key"), key, QStringLiteral("--format"), QString::fromUtf8(format),
             QStringLiteral("--out"), out.path()});
  if (!cli.waitForFinished(60000) || cli.exitCode() != 0) return {};
  const QStringList files = QDir(out.path()).entryList(QDir::Files);
  if (files.size() != 1) return {};
  QFile file(out.filePath(files.first()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The names in a folder, hidden ones too.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDir::Name);
}

TEST_F(MoodleExport, TheButtonBesideSaveIsReadyWhenSaveIs) {
  auto form = OpenWindow();
  QPushButton* button = form->MoodleButton;
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(button->icon().isNull());
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Для Moodle…"));
  EXPECT_EQ(
      button->toolTip(),
      QStringLiteral("Сохранить карточки как вопросы для Moodle (Moodle XML или GIFT) — Ctrl+M"));
  EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(button->parentWidget(), form->BitBtn2->parentWidget());

  Generate(*form, 1, 3);
  EXPECT_TRUE(form->BitBtn2->isEnabled());
  EXPECT_TRUE(button->isEnabled());
  // Tab goes from "Сохранить" to it.
  form->show();
  QApplication::setActiveWindow(form.get());
  form->BitBtn2->setFocus();
  QWidget* next = form->BitBtn2->nextInFocusChain();
  while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, button);
  // A new level leaves the shown cards: nothing to save until the next run.
  form->RadioButton10->click();
  EXPECT_FALSE(form->BitBtn2->isEnabled());
  EXPECT_FALSE(button->isEnabled());
}

// The file saved from the window is the command line's file for the run's key, byte for byte,
// in the format the teacher picked: by the type chosen, and by the extension typed.
TEST_F(MoodleExport, TheFileIsTheCommandLinesForTheKey) {
  auto form = OpenWindow();
  form->ActionButtons[6]->setChecked(true);  // all four actions
  form->RadioButton9->click();               // "средний"
  Generate(*form, 1, 7);
  const QString key = KeyInStatus(*form);
  ASSERT_FALSE(key.isEmpty());
  const QByteArray xml = CommandLineFile(key, "moodle");
  const QByteArray gift = CommandLineFile(key, "gift");
  ASSERT_TRUE(xml.startsWith("<?xml"));
  ASSERT_TRUE(gift.startsWith("$CATEGORY:"));

  const struct {
    const char* name;
    FileKind type;
    const QByteArray& expected;
  } cases[] = {
      {"банк.xml", FileKind::kMoodleXml, xml},
      {"банк.txt", FileKind::kGift, gift},
      {"тест.txt", FileKind::kMoodleXml, gift},  // the name says GIFT
      {"тест.xml", FileKind::kGift, xml},
      {"вопросы", FileKind::kGift, gift},  // no extension: the type chosen
      {"вопросы-xml", FileKind::kMoodleXml, xml},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(QString::fromUtf8(c.name));
    dialogs_.save_answers.push_back(path);
    dialogs_.kind_answers.push_back(c.type);
    form->MoodleButton->click();
    ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front().toStdString();
    EXPECT_EQ(ReadFile(path), c.expected);
    EXPECT_EQ(form->StatusText(),
              QStringLiteral("Сохранён файл для Moodle: ") + QString::fromUtf8(c.name));
  }
  const FakeDialogs::Question& asked = dialogs_.questions.front();
  EXPECT_EQ(asked.title, QStringLiteral("Сохранение вопросов для Moodle"));
  ASSERT_EQ(asked.offers.size(), 2u);
  EXPECT_EQ(asked.offers[0].kind, FileKind::kMoodleXml);
  EXPECT_EQ(asked.offers[0].proposed_name, QStringLiteral("АДсДД_1-7_средний_moodle.xml"));
  EXPECT_EQ(asked.offers[1].kind, FileKind::kGift);
  EXPECT_EQ(asked.offers[1].proposed_name, QStringLiteral("АДсДД_1-7_средний_gift.txt"));
}

// Cards of a key's series made alone are named after their own numbers, on both types, and
// the file is the command line's for that key and those cards.
TEST_F(MoodleExport, CardsOfASeriesAreNamedAfterTheirOwnNumbers) {
  auto form = OpenWindow();
  form->ActionButtons[6]->setChecked(true);
  form->RadioButton9->click();
  Generate(*form, 1, 30);
  const QString key = KeyInStatus(*form);
  ASSERT_FALSE(key.isEmpty());
  EnterKey(*form, key);
  Generate(*form, 17, 19);
  ASSERT_TRUE(form->StatusText().startsWith(QStringLiteral("Готово: карточки 17–19 из серии 1–30")))
      << form->StatusText().toStdString();
  dialogs_.save_answers.push_back(Path(QStringLiteral("часть.txt")));
  dialogs_.kind_answers.push_back(FileKind::kGift);
  form->MoodleButton->click();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front().toStdString();
  const FakeDialogs::Question& asked = dialogs_.questions.back();
  ASSERT_EQ(asked.offers.size(), 2u);
  EXPECT_EQ(asked.offers[0].proposed_name, QStringLiteral("АДсДД_17-19_средний_moodle.xml"));
  EXPECT_EQ(asked.offers[1].proposed_name, QStringLiteral("АДсДД_17-19_средний_gift.txt"));
  const QByteArray gift = ReadFile(Path(QStringLiteral("часть.txt")));
  EXPECT_TRUE(gift.contains("::Вариант 7.17, пример 1::"));
  EXPECT_FALSE(gift.contains("::Вариант 7.16, пример"));
  EXPECT_FALSE(gift.contains("::Вариант 7.20, пример"));
}

// In the standard save dialog the two types are offered, Moodle XML first; picking GIFT gives
// the GIFT name, and the file saved is GIFT.
TEST_F(MoodleExport, TheSaveDialogOffersBothTypesWithTheirNames) {
  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 1, 2);
  const QString key = KeyInStatus(*form);
  QStringList filters;
  QString first_name;
  QString gift_name;
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(ShownTitle(dialog.windowTitle()), QStringLiteral("Сохранение вопросов для Moodle"));
    filters = files->nameFilters();
    first_name = QFileInfo(files->selectedFiles().value(0)).fileName();
    files->setDirectory(dir_.path());
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);  // the user picks the next type
    gift_name = QFileInfo(files->selectedFiles().value(0)).fileName();
    ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
  });
  form->MoodleButton->click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_EQ(filters, (QStringList{QStringLiteral("Вопросы Moodle XML (*.xml)"),
                                  QStringLiteral("Вопросы в формате GIFT (*.txt)"),
                                  QStringLiteral("Все файлы (*)")}));
  EXPECT_EQ(first_name, QStringLiteral("СДД_1-2_простой_moodle.xml"));
  EXPECT_EQ(gift_name, QStringLiteral("СДД_1-2_простой_gift.txt"));
  EXPECT_EQ(ReadFile(Path(QStringLiteral("СДД_1-2_простой_gift.txt"))),
            CommandLineFile(key, "gift"));
}

// A name taken by a folder: the teacher is told why in Russian, and the folder is as it was.
TEST_F(MoodleExport, AFailedSaveSaysWhyAndChangesNothing) {
  auto form = OpenWindow();
  Generate(*form, 1, 6);
  const QString taken = Path(QStringLiteral("банк.xml"));
  ASSERT_TRUE(QDir().mkdir(taken));
  QFile old_gift(Path(QStringLiteral("банк.txt")));
  ASSERT_TRUE(old_gift.open(QIODevice::WriteOnly));
  old_gift.write("old questions");
  old_gift.close();
  const QStringList before = Entries(dir_.path());
  const QString status = form->StatusText();

  dialogs_.save_answers = {taken};
  form->MoodleButton->click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(
      dialogs_.errors[0],
      QStringLiteral("Не удалось записать файл \"%1\".\nЭто имя уже носит папка.").arg(taken));
  EXPECT_EQ(Entries(dir_.path()), before);
  EXPECT_TRUE(QDir(taken).isEmpty());
  EXPECT_EQ(ReadFile(Path(QStringLiteral("банк.txt"))), QByteArray("old questions"));
  EXPECT_EQ(form->StatusText(), status);

  // Cancelled: nothing asked further, nothing written.
  form->MoodleButton->click();
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(Entries(dir_.path()), before);
}

}  // namespace
}  // namespace dc::shell::test
