#include "shell/saving.h"

#include <sys/resource.h>

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <csignal>

#include "core/documents/rtf_writer.h"
#include "save/atomic_save.h"
#include "shell_fixture.h"
#include "support/killed_save.h"
#include "support/small_disk.h"

namespace dc::shell::test {
namespace {

using ::dc::test::FillLeaving;
using ::dc::test::Mount;
using Saving = ShellTest;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Set 1, level "сложный", card 7 only.
std::unique_ptr<TForm1> RunSevenToSeven(std::unique_ptr<TForm1> form) {
  form->ActionButtons[0]->setChecked(true);
  form->RadioButton10->setChecked(true);
  form->SpinEdit1->setValue(7);
  form->SpinEdit2->setValue(7);
  form->BitBtn1Click();
  return form;
}

TEST_F(Saving, WritesBothFilesUnderTheProposedNames) {
  auto form = RunSevenToSeven(OpenWindow());
  dialogs_.save_answers = {Path(QStringLiteral("cards.rtf")), Path(QStringLiteral("answers.rtf"))};
  form->BitBtn2Click();
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[0].title, QStringLiteral("Сохранение карточек"));
  EXPECT_EQ(dialogs_.questions[0].proposed_name, QStringLiteral("СДД_7-7_сложный_примеры"));
  EXPECT_EQ(dialogs_.questions[1].title, QStringLiteral("Сохранение ответов"));
  EXPECT_EQ(dialogs_.questions[1].proposed_name, QStringLiteral("СДД_7-7_сложный_ответы"));
  EXPECT_TRUE(dialogs_.errors.empty());
  const QByteArray cards = ReadFile(Path(QStringLiteral("cards.rtf")));
  const QByteArray answers = ReadFile(Path(QStringLiteral("answers.rtf")));
  EXPECT_TRUE(cards.startsWith("{\\rtf1"));
  EXPECT_EQ(cards.toStdString(), WriteRtf(form->CardsDocument()));
  EXPECT_EQ(answers.toStdString(), WriteRtf(form->AnswersDocument()));
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files).size(), 2);
}

TEST_F(Saving, NamesFollowTheCheckedButtonsAndFields) {
  auto form = OpenWindow();
  form->ActionButtons[4]->setChecked(true);
  form->RadioButton9->setChecked(true);
  form->SpinEdit1->setValue(3);
  form->SpinEdit2->setValue(10);
  form->BitBtn1Click();
  form->BitBtn2Click();
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[0].proposed_name, QStringLiteral("ДДД_3-10_средний_примеры"));
  EXPECT_EQ(dialogs_.questions[1].proposed_name, QStringLiteral("ДДД_3-10_средний_ответы"));
}

// Every set and level: the names as the teacher finds them in the folder.
TEST_F(Saving, NamesOfEverySetAndLevel) {
  const struct {
    int action;
    int level;
    int beg_number;
    int end_number;
    const char* base;
  } cases[] = {
      {1, 1, 1, 1, "СДД_1-1_простой"},       {1, 2, 2, 9, "СДД_2-9_средний"},
      {1, 3, 3, 17, "СДД_3-17_сложный"},     {2, 1, 2, 2, "ВДД_2-2_простой"},
      {2, 2, 4, 11, "ВДД_4-11_средний"},     {2, 3, 6, 20, "ВДД_6-20_сложный"},
      {3, 1, 3, 3, "СВДД_3-3_простой"},      {3, 2, 6, 13, "СВДД_6-13_средний"},
      {3, 3, 9, 23, "СВДД_9-23_сложный"},    {4, 1, 4, 4, "УДД_4-4_простой"},
      {4, 2, 8, 15, "УДД_8-15_средний"},     {4, 3, 12, 26, "УДД_12-26_сложный"},
      {5, 1, 5, 5, "ДДД_5-5_простой"},       {5, 2, 10, 17, "ДДД_10-17_средний"},
      {5, 3, 15, 29, "ДДД_15-29_сложный"},   {6, 1, 6, 6, "УДДД_6-6_простой"},
      {6, 2, 12, 19, "УДДД_12-19_средний"},  {6, 3, 18, 32, "УДДД_18-32_сложный"},
      {7, 1, 7, 7, "АДсДД_7-7_простой"},     {7, 2, 14, 21, "АДсДД_14-21_средний"},
      {7, 3, 21, 35, "АДсДД_21-35_сложный"},
  };
  auto form = OpenWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    form->ActionButtons[c.action - 1]->setChecked(true);
    form->LevelGroup->button(c.level)->setChecked(true);
    Generate(*form, c.beg_number, c.end_number);
    dialogs_.questions.clear();
    form->BitBtn2Click();
    ASSERT_EQ(dialogs_.questions.size(), 2u);
    EXPECT_EQ(dialogs_.questions[0].proposed_name, QString::fromUtf8(c.base) + "_примеры");
    EXPECT_EQ(dialogs_.questions[1].proposed_name, QString::fromUtf8(c.base) + "_ответы");
  }
}

// The names tell what the files hold: the run's set, range and level, whatever the range
// fields were changed to since.
TEST_F(Saving, NamesComeFromTheRunNotFromTheFieldsTypedSince) {
  auto form = OpenWindow();
  form->ActionButtons[0]->setChecked(true);
  form->RadioButton9->setChecked(true);
  Generate(*form, 1, 3);
  form->SpinEdit1->setValue(10);
  form->SpinEdit2->setValue(12);
  ASSERT_TRUE(form->BitBtn2->isEnabled());
  form->BitBtn2Click();
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[0].proposed_name, QStringLiteral("СДД_1-3_средний_примеры"));
  EXPECT_EQ(dialogs_.questions[1].proposed_name, QStringLiteral("СДД_1-3_средний_ответы"));
}

// Each question may be cancelled on its own: the other file is saved alone, and the status
// line says which one was saved and which was not, so that no one takes it for a pair.
// Cancelling both writes nothing and leaves the status line as it was.
TEST_F(Saving, CancellingOneQuestionSavesTheOtherFileAloneAndSaysSo) {
  auto form = RunSevenToSeven(OpenWindow());
  struct Case {
    const char* what;
    std::vector<QString> answers;
    QStringList saved;
    QString status;  // empty: as before
  };
  const Case cases[] = {
      {"both cancelled", {QString(), QString()}, {}, {}},
      {"the answers' question cancelled",
       {Path(QStringLiteral("cards.rtf")), QString()},
       {QStringLiteral("cards.rtf")},
       QStringLiteral("Сохранён только файл карточек cards.rtf: ответы не сохранены.")},
      {"the cards' question cancelled",
       {QString(), Path(QStringLiteral("answers.rtf"))},
       {QStringLiteral("answers.rtf")},
       QStringLiteral("Сохранён только файл ответов answers.rtf: карточки не сохранены.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& name :
         QDir(dir_.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
      QFile::remove(Path(name));
    }
    const QString before = form->StatusText();
    dialogs_.questions.clear();
    dialogs_.save_answers = c.answers;
    form->BitBtn2Click();
    ASSERT_EQ(dialogs_.questions.size(), 2u);
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files), c.saved);
    EXPECT_EQ(form->StatusText(), c.status.isEmpty() ? before : c.status);
    EXPECT_TRUE(dialogs_.errors.empty());
  }
}

// Both names are asked before anything is written: the cards' file is not there while the
// answers' question is open, which opens in the folder chosen for the cards.
TEST_F(Saving, NothingIsWrittenBeforeBothNamesAreKnown) {
  auto form = RunSevenToSeven(OpenWindow());
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("урок")));
  const QString cards = Path(QStringLiteral("урок/cards.rtf"));
  bool cards_there_while_asked = true;
  dialogs_.on_question = [&](size_t question) {
    if (question == 1) cards_there_while_asked = QFile::exists(cards);
  };
  dialogs_.save_answers = {cards, Path(QStringLiteral("урок/answers.rtf"))};
  form->BitBtn2Click();
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_FALSE(cards_there_while_asked);
  EXPECT_EQ(dialogs_.questions[0].folder, QString());
  EXPECT_EQ(dialogs_.questions[1].folder, Path(QStringLiteral("урок")));
  EXPECT_TRUE(QFile::exists(cards));
  EXPECT_EQ(form->StatusText(), QStringLiteral("Сохранены файлы cards.rtf и answers.rtf."));
}

// A folder that cannot be written into fails the whole pair: the answers are not saved beside
// it, and the error names the cards' file.
TEST_F(Saving, AFolderThatCannotBeWrittenFailsThePair) {
  auto form = RunSevenToSeven(OpenWindow());
  QFile blocker(Path(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString status = form->StatusText();
  dialogs_.save_answers = {Path(QStringLiteral("not-a-folder/cards.rtf")),
                           Path(QStringLiteral("answers.rtf"))};
  form->BitBtn2Click();
  EXPECT_EQ(dialogs_.questions.size(), 2u);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], QStringLiteral("Не удалось записать файл \"%1\".\n"
                                               "Часть пути — не папка, а файл.")
                                    .arg(Path(QStringLiteral("not-a-folder/cards.rtf"))));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("answers.rtf"))));
  EXPECT_EQ(form->StatusText(), status);
}

// One file chosen for both: refused before anything is written.
TEST_F(Saving, OneFileForBothIsRefused) {
  auto form = RunSevenToSeven(OpenWindow());
  WriteFile(Path(QStringLiteral("урок.rtf")), "old");
  dialogs_.save_answers = {Path(QStringLiteral("урок.rtf")), Path(QStringLiteral("урок.rtf"))};
  form->BitBtn2Click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0],
            QStringLiteral("Карточки и ответы нельзя сохранить в один файл \"%1\": выберите для "
                           "ответов другое имя. Файлы не изменены.")
                .arg(Path(QStringLiteral("урок.rtf"))));
  EXPECT_EQ(ReadFile(Path(QStringLiteral("урок.rtf"))), QByteArray("old"));
}

// On a full disk the old pair stays whole, never the new cards beside the old answers, and the
// error says the disk is full.
TEST_F(Saving, OnAFullDiskTheOldPairStaysWhole) {
  const QString disk = Path(QStringLiteral("флешка"));
  Mount mount(disk.toStdString(), 0, "size=2m");
  if (!mount.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (needs root)";
  auto form = OpenWindow();
  form->ActionButtons[6]->setChecked(true);
  Generate(*form, 1, 200);
  const QString cards = disk + QStringLiteral("/урок_примеры.rtf");
  const QString answers = disk + QStringLiteral("/урок_ответы.rtf");
  WriteFile(cards, "old cards");
  WriteFile(answers, "old answers");
  const auto cards_size = WriteRtf(form->CardsDocument()).size();
  const auto answers_size = WriteRtf(form->AnswersDocument()).size();
  ASSERT_GT(answers_size, 16384u);
  FillLeaving(disk.toStdString(), cards_size + answers_size / 2);
  dialogs_.save_answers = {cards, answers};
  form->BitBtn2Click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(
      dialogs_.errors[0],
      QStringLiteral("Не удалось записать файл \"%1\".\nНа диске не осталось места.").arg(answers));
  EXPECT_EQ(ReadFile(cards), QByteArray("old cards"));
  EXPECT_EQ(ReadFile(answers), QByteArray("old answers"));
  QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  EXPECT_EQ(left, (QStringList{QStringLiteral("filler"), QStringLiteral("урок_ответы.rtf"),
                               QStringLiteral("урок_примеры.rtf")}));
}

// A save of the pair killed half-way (the new cards beside the old answers): the window's next
// save into the folder puts the old pair back before it saves, and tells the teacher so.
TEST_F(Saving, ASaveKilledHalfWayIsMendedAndTold) {
  auto form = RunSevenToSeven(OpenWindow());
  const std::string folder = dir_.path().toStdString();
  const std::string cards = "урок_примеры.rtf";
  const std::string answers = "урок_ответы.rtf";
  WriteFile(Path(QString::fromStdString(cards)), "old cards");
  WriteFile(Path(QString::fromStdString(answers)), "old answers");
  // Killed just before its second rename: the new cards are in place, the old answers too.
  ASSERT_TRUE(::dc::test::KilledInChild([&] {
    int renames = 0;
    save::FileCalls calls;
    calls.rename = [&](int fd, const char* name, const char* new_name) {
      if (++renames == 2) ::raise(SIGKILL);
      return save::FileCalls::SystemRename(fd, name, new_name);
    };
    save::AtomicSave save(folder, calls);
    if (!save.Stage(cards, {"new cards"}) && !save.Stage(answers, {"new answers"})) save.Publish();
  }));
  ASSERT_EQ(ReadFile(Path(QString::fromStdString(cards))), QByteArray("new cards"));

  dialogs_.save_answers = {Path(QStringLiteral("cards.rtf")), Path(QStringLiteral("answers.rtf"))};
  form->BitBtn2Click();
  EXPECT_TRUE(dialogs_.errors.empty());
  ASSERT_EQ(dialogs_.notices.size(), 1u);
  EXPECT_EQ(dialogs_.notices[0],
            QStringLiteral("Прерванное сохранение заменило \"урок_примеры.rtf\", "
                           "\"урок_ответы.rtf\" не до конца; прежние файлы возвращены."));
  EXPECT_EQ(ReadFile(Path(QString::fromStdString(cards))), QByteArray("old cards"));
  EXPECT_EQ(ReadFile(Path(QString::fromStdString(answers))), QByteArray("old answers"));
  QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  EXPECT_EQ(left,
            (QStringList{QStringLiteral("answers.rtf"), QStringLiteral("cards.rtf"),
                         QStringLiteral("урок_ответы.rtf"), QStringLiteral("урок_примеры.rtf")}));
}

// The two files in two folders, as chosen: both saved.
TEST_F(Saving, TheTwoFilesMayGoIntoTwoFolders) {
  auto form = RunSevenToSeven(OpenWindow());
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("карточки")));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ответы")));
  dialogs_.save_answers = {Path(QStringLiteral("карточки/урок.rtf")),
                           Path(QStringLiteral("ответы/урок.rtf"))};
  form->BitBtn2Click();
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(ReadFile(Path(QStringLiteral("карточки/урок.rtf"))).toStdString(),
            WriteRtf(form->CardsDocument()));
  EXPECT_EQ(ReadFile(Path(QStringLiteral("ответы/урок.rtf"))).toStdString(),
            WriteRtf(form->AnswersDocument()));
}

// A write that runs out of room (here: the file size limit) must leave the old file as it was.
TEST_F(Saving, FailedWriteLeavesTheExistingFileIntact) {
  auto form = RunSevenToSeven(OpenWindow());
  const QString path = Path(QStringLiteral("cards.rtf"));
  {
    QFile old_file(path);
    ASSERT_TRUE(old_file.open(QIODevice::WriteOnly));
    old_file.write("old content");
  }
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QString error;
  const Document cards = form->CardsDocument();
  const bool written = WriteRtfFiles({{path, &cards}}, &error);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(error.contains(QStringLiteral("cards.rtf"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("слишком велик"))) << error.toStdString();
  EXPECT_EQ(ReadFile(path), QByteArray("old content"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
}  // namespace dc::shell::test
