#include "shell/saving.h"

#include <sys/resource.h>

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <csignal>

#include "core/documents/rtf_writer.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using Saving = ShellTest;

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

TEST_F(Saving, CancellingOneQuestionStillAsksTheOther) {
  auto form = RunSevenToSeven(OpenWindow());
  dialogs_.save_answers = {QString(), Path(QStringLiteral("answers.rtf"))};
  form->BitBtn2Click();
  EXPECT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files),
            QStringList{QStringLiteral("answers.rtf")});

  dialogs_.questions.clear();
  dialogs_.save_answers = {};
  form->BitBtn2Click();
  EXPECT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files).size(), 1);
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(Saving, FolderThatCannotBeWrittenShowsTheErrorAndStops) {
  auto form = RunSevenToSeven(OpenWindow());
  QFile blocker(Path(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  dialogs_.save_answers = {Path(QStringLiteral("not-a-folder/cards.rtf")),
                           Path(QStringLiteral("answers.rtf"))};
  form->BitBtn2Click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("cards.rtf")));
  EXPECT_EQ(dialogs_.questions.size(), 1u);  // the command ends at the error
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("answers.rtf"))));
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
  const bool written = WriteRtfFile(path, form->CardsDocument(), &error);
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
