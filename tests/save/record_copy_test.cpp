// The copies of the records kept in the user's own state folder, which let a save mend a killed
// save on a file system that cannot keep a record private (a USB stick's FAT or exFAT), and
// never let a record someone else wrote be taken for the user's.
#include "save/record_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "save/save_record.h"
#include "saved_pair.h"
#include "support/exfat_stick.h"
#include "support/killed_save.h"
#include "support/state_folder.h"

namespace dc::save_tests {
namespace {

save::FolderIdentity IdentityOfFolder(const fs::path& folder) {
  struct stat st {};
  EXPECT_EQ(::stat(folder.c_str(), &st), 0);
  return save::FolderIdentityOf(st);
}

TEST(RecordCopy, IsTheRecordOfThatFolderAndTokenByteForByte) {
  const test::StateFolder state;
  const save::FolderIdentity folder{2049, 1234567};
  ASSERT_EQ(save::KeepRecordCopy(folder, "dcAbcdEfgh", "the record\n"), 0);
  struct stat made {};
  ASSERT_EQ(::stat(state.ProgramFolder().c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 0777, 0700u);

  EXPECT_TRUE(save::IsKeptCopy(folder, "dcAbcdEfgh", "the record\n"));
  EXPECT_FALSE(save::IsKeptCopy(folder, "dcAbcdEfgh", "the record\n "));
  EXPECT_FALSE(save::IsKeptCopy(folder, "dcAbcdEfgh", "the recorD\n"));
  EXPECT_FALSE(save::IsKeptCopy(folder, "dcAbcdEfgX", "the record\n"));
  EXPECT_FALSE(save::IsKeptCopy({2049, 1234568}, "dcAbcdEfgh", "the record\n"));
  EXPECT_FALSE(save::IsKeptCopy({2050, 1234567}, "dcAbcdEfgh", "the record\n"));
  save::DropRecordCopy(folder, "dcAbcdEfgh");
  EXPECT_FALSE(save::IsKeptCopy(folder, "dcAbcdEfgh", "the record\n"));
  EXPECT_EQ(state.Copies(), FolderSnapshot{});
}

// A state folder that others may write into could hold a copy they made: it is not used.
TEST(RecordCopy, AStateFolderOthersMayWriteIntoIsNotUsed) {
  const test::StateFolder state;
  const save::FolderIdentity folder{2049, 1234567};
  ASSERT_EQ(save::KeepRecordCopy(folder, "dcAbcdEfgh", "the record\n"), 0);
  fs::permissions(state.ProgramFolder(), fs::perms::all);
  EXPECT_FALSE(save::IsKeptCopy(folder, "dcAbcdEfgh", "the record\n"));
  EXPECT_EQ(save::KeepRecordCopy(folder, "dcOtherTok", "another record\n"), EPERM);
}

// A save killed between its renames where the file system shows its record readable by all, as
// FAT and exFAT show every file: the record alone is not trusted, the copy the save kept makes
// it the user's, and the killed save is mended; a copy of another text does not.
TEST(RecordCopy, MakesARecordReadableByAllTheUsersOwn) {
  for (const bool copy_matches : {true, false}) {
    SCOPED_TRACE(copy_matches ? "the copy is the record" : "the copy is of another text");
    const test::StateFolder state;
    TempFolder folder(Scratch());
    WriteFile(folder.path() / kCards, kOld.cards);
    WriteFile(folder.path() / kAnswers, kOld.answers);
    std::vector<test::FolderChange> trace;
    {
      TempFolder dry_run(Scratch());
      WriteFile(dry_run.path() / kCards, kOld.cards);
      WriteFile(dry_run.path() / kAnswers, kOld.answers);
      ASSERT_FALSE(SavePair(dry_run.path(), kNew, test::TracedCalls(&trace, 0)));
    }
    int second_rename = 0;
    for (size_t i = 0; i < trace.size() && second_rename == 0; ++i) {
      if (trace[i].call == "rename" && trace[i].new_name == kAnswers) second_rename = int(i) + 1;
    }
    ASSERT_TRUE(test::KilledInChild(
        [&] { SavePair(folder.path(), kNew, test::TracedCalls(nullptr, second_rename)); }));
    const std::string record = RecordIn(folder.path());
    ASSERT_FALSE(record.empty());
    ASSERT_EQ(::chmod((folder.path() / record).c_str(), 0777), 0);
    const std::string token = record.substr(record.rfind('.') + 1);
    const std::string text = ReadFile(folder.path() / record);
    ASSERT_EQ(save::KeepRecordCopy(IdentityOfFolder(folder.path()), token,
                                   copy_matches ? text : text + "file planted\n"),
              0);

    const NextSave next = SaveNextPair(folder.path());
    ASSERT_FALSE(next.failure);
    const FolderSnapshot after = WithoutNextPair(folder.path());
    if (copy_matches) {
      EXPECT_EQ(next.told, "Прерванное сохранение заменило \"" + kCards + "\", \"" + kAnswers +
                               "\" не до конца; прежние файлы возвращены.\n");
      EXPECT_EQ(after, (FolderSnapshot{{kCards, kOld.cards}, {kAnswers, kOld.answers}}));
      EXPECT_EQ(state.Copies(), FolderSnapshot{});
    } else {
      EXPECT_EQ(next.told, "Запись прерванного сохранения \"" + record +
                               "\" не принята: нельзя убедиться, что её сделало ваше "
                               "сохранение. Файлы папки оставлены как есть.\n");
      EXPECT_EQ(after.at(kCards), kNew.cards);
      EXPECT_EQ(after.count(record), 1u);
    }
  }
}

// On a USB stick anyone who may write to it may write a record: one the user's saves did not
// keep a copy of, naming the teacher's report as the new file of an unfinished save, moves and
// removes nothing, and is told.
TEST(RecordCopyOnExfat, ARecordWithNoCopyIsToldAndNotFollowed) {
  test::ExfatStick stick;
  if (!stick.mounted()) GTEST_SKIP() << "no exFAT image here: " << stick.reason();
  const test::StateFolder state;
  WriteFile(stick.path() / "report.pdf", "the report");
  struct stat report {};
  ASSERT_EQ(::lstat((stick.path() / "report.pdf").c_str(), &report), 0);
  const save::SaveRecord record{
      "dcAbcdEfgh",
      {{"report.pdf", ".report.pdf.Abcdefgh.part", save::IdentityOf(report), std::nullopt}}};
  WriteFile(stick.path() / save::RecordName(record.token), save::RecordText(record));
  const FolderSnapshot before = Snapshot(stick.path());

  const NextSave next = SaveNextPair(stick.path());
  ASSERT_FALSE(next.failure);
  EXPECT_EQ(next.told,
            "Запись прерванного сохранения \".decimal-cards-save.dcAbcdEfgh\" не "
            "принята: нельзя убедиться, что её сделало ваше сохранение. Файлы папки "
            "оставлены как есть.\n");
  EXPECT_EQ(WithoutNextPair(stick.path()), before);
}

}  // namespace
}  // namespace dc::save_tests
