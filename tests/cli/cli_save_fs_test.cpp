// The command line saving the two RTF files on a USB stick's exFAT, which has no links and no
// modes, and over files with their own mode and owner.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_app.h"
#include "cli_runner.h"
#include "save/atomic_save.h"
#include "support/exfat_stick.h"
#include "support/killed_save.h"
#include "support/state_folder.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

TEST(CliSaveOnExfat, AFailedSaveKeepsTheOldPairAndASaveReplacesIt) {
  test::ExfatStick stick;
  if (!stick.mounted()) GTEST_SKIP() << "no exFAT image here: " << stick.reason();
  TempFolder reference;
  ASSERT_EQ(RunTool(RtfSaveArgs(reference.path(), "6")).status, kExitOk);

  ASSERT_EQ(RunTool(RtfSaveArgs(stick.path(), "5")).status, kExitOk);
  fs::path link_probe = stick.path() / "link";
  ASSERT_NE(::link((stick.path() / kRtfCardsName).c_str(), link_probe.c_str()), 0)
      << "this exFAT makes hard links: the case is not the one meant";

  fs::remove(stick.path() / kRtfAnswersName);
  fs::create_directory(stick.path() / kRtfAnswersName);
  const FolderSnapshot before = Snapshot(stick.path());
  const CliResult failed = RunTool(RtfSaveArgs(stick.path(), "6"));
  EXPECT_EQ(failed.status, kExitRunFailed);
  EXPECT_TRUE(IsOneErrorLine(failed.err)) << failed.err;
  EXPECT_EQ(Snapshot(stick.path()), before);

  fs::remove(stick.path() / kRtfAnswersName);
  WriteFile(stick.path() / kRtfAnswersName, "old answers");
  const CliResult saved = RunTool(RtfSaveArgs(stick.path(), "6"));
  EXPECT_EQ(saved.status, kExitOk) << saved.err;
  EXPECT_EQ(Snapshot(stick.path()), Snapshot(reference.path()));
}

// The pair "урок" killed on the stick between its two renames (the new cards in place, the old
// answers moved aside, their name empty), the next run of the command line into the same
// folder: it mends the killed save and says so on standard error; where it cannot (the copy of
// the record lost), it says so on every run.
TEST(CliSaveOnExfat, AKilledSaveIsMendedByTheNextRunOrToldEveryTime) {
  test::ExfatStick stick;
  if (!stick.mounted()) GTEST_SKIP() << "no exFAT image here: " << stick.reason();
  const std::string cards = "урок_примеры.rtf";
  const std::string answers = "урок_ответы.rtf";
  const auto save_pair = [&](const fs::path& folder, const save::FileCalls& calls) {
    save::AtomicSave save(folder.string(), calls);
    if (save.Stage(cards, {"new cards"}) || save.Stage(answers, {"new answers"})) return;
    save.Publish();
  };
  // The changes of one save, to find the rename of the answers among them.
  std::vector<test::FolderChange> trace;
  {
    TempFolder dry_run(stick.path());
    WriteFile(dry_run.path() / cards, "old cards");
    WriteFile(dry_run.path() / answers, "old answers");
    save_pair(dry_run.path(), test::TracedCalls(&trace, 0));
  }
  int second_rename = 0;
  for (size_t i = 0; i < trace.size() && second_rename == 0; ++i) {
    if (trace[i].call == "rename" && trace[i].new_name == answers) second_rename = int(i) + 1;
  }
  ASSERT_GT(second_rename, 0);
  for (const bool copy_kept : {true, false}) {
    SCOPED_TRACE(copy_kept ? "the copy of the record kept" : "the copy of the record lost");
    const test::StateFolder state;
    TempFolder folder(stick.path());
    WriteFile(folder.path() / cards, "old cards");
    WriteFile(folder.path() / answers, "old answers");
    ASSERT_TRUE(test::KilledInChild(
        [&] { save_pair(folder.path(), test::TracedCalls(nullptr, second_rename)); }));
    // Without links the old answers were moved aside: their name is empty.
    ASSERT_EQ(ReadFile(folder.path() / cards), "new cards");
    ASSERT_FALSE(fs::exists(folder.path() / answers));
    if (!copy_kept) fs::remove_all(state.ProgramFolder());

    for (int run = 1; run <= 2; ++run) {
      const CliResult next = RunTool(RtfSaveArgs(folder.path(), "7", "2"));
      ASSERT_EQ(next.status, kExitOk) << next.err;
      const std::string told = WithoutKeyLine(next.err);
      if (copy_kept && run == 1) {
        EXPECT_EQ(told, "decimal-cards-cli: Прерванное сохранение заменило \"" + cards + "\", \"" +
                            answers + "\" не до конца; прежние файлы возвращены.\n");
      } else if (copy_kept) {
        EXPECT_EQ(told, "");
      } else {
        EXPECT_TRUE(
            told.starts_with("decimal-cards-cli: Запись прерванного сохранения "
                             "\".decimal-cards-save.dc"))
            << "run " << run << ": " << told;
        EXPECT_NE(told.find("не принята"), std::string::npos) << told;
      }
    }
    EXPECT_EQ(ReadFile(folder.path() / cards), copy_kept ? "old cards" : "new cards");
    EXPECT_EQ(fs::exists(folder.path() / answers), copy_kept);
    if (copy_kept) {
      EXPECT_EQ(ReadFile(folder.path() / answers), "old answers");
    }
  }
}

TEST(CliSave, ANewFileKeepsTheModeAndOwnerOfTheFileItReplaces) {
  TempFolder folder;
  WriteFile(folder.path() / kRtfCardsName, "old cards");
  WriteFile(folder.path() / kRtfAnswersName, "old answers");
  ASSERT_EQ(::chmod((folder.path() / kRtfCardsName).c_str(), 0640), 0);
  ASSERT_EQ(::chmod((folder.path() / kRtfAnswersName).c_str(), 0600), 0);
  // Another owner can be given only by root.
  const bool other_owner = ::geteuid() == 0;
  if (other_owner) {
    ASSERT_EQ(::chown((folder.path() / kRtfAnswersName).c_str(), 1234, 4321), 0);
  }

  const CliResult result = RunTool(RtfSaveArgs(folder.path()));
  ASSERT_EQ(result.status, kExitOk) << result.err;
  struct stat cards {
  }, answers{};
  ASSERT_EQ(::stat((folder.path() / kRtfCardsName).c_str(), &cards), 0);
  ASSERT_EQ(::stat((folder.path() / kRtfAnswersName).c_str(), &answers), 0);
  EXPECT_NE(ReadFile(folder.path() / kRtfAnswersName), "old answers");
  EXPECT_EQ(cards.st_mode & 07777, 0640u);
  EXPECT_EQ(answers.st_mode & 07777, 0600u);
  if (other_owner) {
    EXPECT_EQ(answers.st_uid, 1234u);
    EXPECT_EQ(answers.st_gid, 4321u);
    EXPECT_EQ(cards.st_uid, ::geteuid());
  }
}

}  // namespace
}  // namespace dc::cli
