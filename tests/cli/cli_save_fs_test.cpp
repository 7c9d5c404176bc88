// Saving the two RTF files where the file system refuses links (a USB stick's exFAT, another
// user's file under protected links), over files with their own mode and owner, and after a
// save that was killed half-way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "cli/atomic_save.h"
#include "cli/cli_app.h"
#include "cli_runner.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

// What a file system without hard links answers.
int RefuseLink(int, const char*, const char*) {
  errno = EPERM;
  return -1;
}

// Saves "new cards" and "new answers" through a save that cannot make links.
std::string SaveWithoutLinks(const fs::path& folder) {
  AtomicSave save(folder.string(), RefuseLink);
  std::string error = save.Stage(kRtfCardsName, {"new cards"});
  if (error.empty()) error = save.Stage(kRtfAnswersName, {"new answers"});
  if (error.empty()) error = save.Publish();
  return error;
}

TEST(CliSaveWithoutLinks, AFailedSaveLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> prepare;
  };
  const Case cases[] = {
      {"answers name is a folder",
       [](const fs::path& folder) {
         WriteFile(folder / kRtfCardsName, "old cards");
         fs::create_directory(folder / kRtfAnswersName);
       }},
      {"answers name is a folder, no old cards",
       [](const fs::path& folder) { fs::create_directory(folder / kRtfAnswersName); }},
      {"cards name is a folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / kRtfCardsName);
         WriteFile(folder / kRtfAnswersName, "old answers");
       }},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    c.prepare(folder.path());
    const FolderSnapshot before = Snapshot(folder.path());
    const std::string error = SaveWithoutLinks(folder.path());
    EXPECT_NE(error.find("cannot write"), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(Snapshot(folder.path()), before) << c.what;
  }
}

TEST(CliSaveWithoutLinks, ASaveReplacesBothFilesAndLeavesNothingElse) {
  TempFolder folder;
  WriteFile(folder.path() / kRtfCardsName, "old cards");
  WriteFile(folder.path() / kRtfAnswersName, "old answers");
  ASSERT_EQ(SaveWithoutLinks(folder.path()), "");
  EXPECT_EQ(Snapshot(folder.path()),
            (FolderSnapshot{{kRtfCardsName, "new cards"}, {kRtfAnswersName, "new answers"}}));
}

// Runs a command line through the shell; true when it exits with 0.
bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ShellOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
  }
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

// An exFAT file system, as on a USB stick, in an image file mounted through FUSE. `reason`
// tells why it could not be mounted.
class ExfatStick {
 public:
  ExfatStick() {
    const fs::path image = folder_.path() / "stick.img";
    mount_point_ = folder_.path() / "stick";
    fs::create_directory(mount_point_);
    if (::geteuid() != 0) {
      reason_ = "mounting an image needs root";
    } else if (!Shell(
                   "command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup")) {
      reason_ = "mkfs.exfat, mount.exfat-fuse or losetup is missing";
    } else if (!Shell("truncate -s 16M " + image.string() + " && mkfs.exfat " + image.string())) {
      reason_ = "mkfs.exfat failed";
    } else if ((device_ = ShellOutput("losetup -f --show " + image.string())).empty()) {
      reason_ = "no loop device (losetup -f failed)";
    } else if (!Shell("mount.exfat-fuse " + device_ + " " + mount_point_.string())) {
      reason_ = "mount.exfat-fuse failed (is /dev/fuse there?)";
    } else {
      mounted_ = true;
    }
  }
  ~ExfatStick() {
    if (mounted_) Shell("umount " + mount_point_.string());
    if (!device_.empty()) Shell("losetup -d " + device_);
  }
  ExfatStick(const ExfatStick&) = delete;
  ExfatStick& operator=(const ExfatStick&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }
  const fs::path& path() const { return mount_point_; }

 private:
  TempFolder folder_;
  fs::path mount_point_;
  std::string device_;
  std::string reason_;
  bool mounted_ = false;
};

TEST(CliSaveOnExfat, AFailedSaveKeepsTheOldPairAndASaveReplacesIt) {
  ExfatStick stick;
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

// What a save killed half-way leaves, planted by hand: `.<name>.<token>.old` keeps an old
// file, `.<name>.<token>.none` marks a name that had none, `.part` is a new file not yet in
// place.
TEST(CliSave, TheNextSaveMendsWhatAKilledSaveLeft) {
  FolderSnapshot old_pair, new_pair;
  {
    TempFolder reference;
    ASSERT_EQ(RunTool(RtfSaveArgs(reference.path(), "5")).status, kExitOk);
    old_pair = Snapshot(reference.path());
    ASSERT_EQ(RunTool(RtfSaveArgs(reference.path(), "6")).status, kExitOk);
    new_pair = Snapshot(reference.path());
  }
  const std::string cards = kRtfCardsName;
  const std::string answers = kRtfAnswersName;
  const std::string old_cards = "." + cards + ".dcTk3nAbcd.old";
  const std::string old_answers = "." + answers + ".dcTk3nAbcd.old";
  const std::string new_answers_part = "." + answers + ".Qw8rTyui.part";

  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
    FolderSnapshot left;  // the two names and the .part files, after the next save
    const char* told;     // what the next save tells; nullptr: nothing
  };
  auto plant = [](const fs::path& folder, const std::string& name, const FolderSnapshot& pair,
                  const std::string& from) { WriteFile(folder / name, pair.at(from)); };
  const Case cases[] = {
      {"killed before the first rename",
       [&](const fs::path& f) {
         plant(f, cards, old_pair, cards);
         plant(f, answers, old_pair, answers);
         fs::create_hard_link(f / cards, f / old_cards);
         fs::create_hard_link(f / answers, f / old_answers);
         plant(f, new_answers_part, new_pair, answers);
       },
       {{cards, old_pair.at(cards)},
        {answers, old_pair.at(answers)},
        {new_answers_part, new_pair.at(answers)}},
       "had not yet replaced"},
      {"killed between the renames",
       [&](const fs::path& f) {
         plant(f, cards, new_pair, cards);
         plant(f, old_cards, old_pair, cards);
         plant(f, answers, old_pair, answers);
         fs::create_hard_link(f / answers, f / old_answers);
         plant(f, new_answers_part, new_pair, answers);
       },
       {{cards, old_pair.at(cards)},
        {answers, old_pair.at(answers)},
        {new_answers_part, new_pair.at(answers)}},
       "put the old files back"},
      {"killed between the renames, old files moved aside",
       [&](const fs::path& f) {
         plant(f, cards, new_pair, cards);
         plant(f, old_cards, old_pair, cards);
         plant(f, old_answers, old_pair, answers);
       },
       {{cards, old_pair.at(cards)}, {answers, old_pair.at(answers)}},
       "put the old files back"},
      {"killed between the renames, no old cards",
       [&](const fs::path& f) {
         plant(f, cards, new_pair, cards);
         WriteFile(f / ("." + cards + ".dcTk3nAbcd.none"), "");
         plant(f, answers, old_pair, answers);
         fs::create_hard_link(f / answers, f / old_answers);
       },
       {{answers, old_pair.at(answers)}},
       "put the old files back"},
      {"killed after both renames",
       [&](const fs::path& f) {
         plant(f, cards, new_pair, cards);
         plant(f, answers, new_pair, answers);
         plant(f, old_cards, old_pair, cards);
         plant(f, old_answers, old_pair, answers);
       },
       {{cards, new_pair.at(cards)}, {answers, new_pair.at(answers)}},
       "removed the hidden copies"},
      {"killed while removing the old copies",
       [&](const fs::path& f) {
         plant(f, cards, new_pair, cards);
         plant(f, answers, new_pair, answers);
         plant(f, old_answers, old_pair, answers);
       },
       {{cards, new_pair.at(cards)}, {answers, new_pair.at(answers)}},
       "removed the hidden copies"},
      {"another program's backup and a folder of that form",
       [&](const fs::path& f) {
         WriteFile(f / ".notes.20240101.old", "notes");
         fs::create_directory(f / ("." + answers + ".dcAbcdEfgh.old"));
       },
       {{".notes.20240101.old", "notes"}, {"." + answers + ".dcAbcdEfgh.old", "<folder>"}},
       nullptr},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    c.plant(folder.path());
    // The next save writes another pair (cards 1..2) into the folder.
    const CliResult result = RunTool(RtfSaveArgs(folder.path(), "7", "2"));
    ASSERT_EQ(result.status, kExitOk) << c.what << ": " << result.err;
    const std::string notes = WithoutKeyLine(result.err);
    if (c.told == nullptr) {
      EXPECT_EQ(notes, "") << c.what;
    } else {
      EXPECT_TRUE(IsOneErrorLine(notes)) << c.what << ": " << result.err;
      EXPECT_NE(notes.find("interrupted save"), std::string::npos) << c.what;
      EXPECT_NE(result.err.find(answers), std::string::npos) << c.what << ": " << result.err;
      EXPECT_NE(result.err.find(c.told), std::string::npos) << c.what << ": " << result.err;
    }
    FolderSnapshot left = Snapshot(folder.path());
    EXPECT_EQ(left.erase("СДД_1-2_простой_примеры.rtf"), 1u) << c.what;
    EXPECT_EQ(left.erase("СДД_1-2_простой_ответы.rtf"), 1u) << c.what;
    EXPECT_EQ(left, c.left) << c.what;
  }
}

}  // namespace
}  // namespace dc::cli
