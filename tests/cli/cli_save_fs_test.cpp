// Saving the two RTF files where the file system refuses links (a USB stick's exFAT, another
// user's file under protected links), and over files with their own mode and owner.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "cli/cli_app.h"
#include "cli_runner.h"
#include "save/atomic_save.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

// What a file system without hard links answers.
int RefuseLink(int, const char*, const char*) {
  errno = EPERM;
  return -1;
}

// Saves "new cards" and "new answers" through a save whose file system answers `calls`.
std::optional<save::SaveFailure> SaveNewPair(const fs::path& folder, const save::FileCalls& calls) {
  save::AtomicSave save(folder.string(), calls);
  auto failure = save.Stage(kRtfCardsName, {"new cards"});
  if (!failure) failure = save.Stage(kRtfAnswersName, {"new answers"});
  if (!failure) failure = save.Publish();
  return failure;
}

std::optional<save::SaveFailure> SaveWithoutLinks(const fs::path& folder) {
  save::FileCalls calls;
  calls.link = RefuseLink;
  return SaveNewPair(folder, calls);
}

TEST(CliSaveWithoutLinks, AFailedSaveLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> prepare;
    const char* failed_name;
  };
  const Case cases[] = {
      {"answers name is a folder",
       [](const fs::path& folder) {
         WriteFile(folder / kRtfCardsName, "old cards");
         fs::create_directory(folder / kRtfAnswersName);
       },
       kRtfAnswersName},
      {"answers name is a folder, no old cards",
       [](const fs::path& folder) { fs::create_directory(folder / kRtfAnswersName); },
       kRtfAnswersName},
      {"cards name is a folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / kRtfCardsName);
         WriteFile(folder / kRtfAnswersName, "old answers");
       },
       kRtfCardsName},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    c.prepare(folder.path());
    const FolderSnapshot before = Snapshot(folder.path());
    const auto failure = SaveWithoutLinks(folder.path());
    ASSERT_TRUE(failure) << c.what;
    EXPECT_EQ(
        save::SaveFailureText(*failure),
        "Не удалось записать файл \"" + folder / c.failed_name + "\".\nЭто имя уже носит папка.")
        << c.what;
    EXPECT_EQ(Snapshot(folder.path()), before) << c.what;
  }
}

TEST(CliSaveWithoutLinks, ASaveReplacesBothFilesAndLeavesNothingElse) {
  TempFolder folder;
  WriteFile(folder.path() / kRtfCardsName, "old cards");
  WriteFile(folder.path() / kRtfAnswersName, "old answers");
  ASSERT_FALSE(SaveWithoutLinks(folder.path()));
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

// A file system that cannot make a file private (a FUSE or network file system that refuses
// the change of mode): the new answers would replace a file of mode 600 readable by all. The
// save fails and says so, and the old pair stays.
TEST(CliSave, AModeThatCannotBeKeptFailsTheSave) {
  TempFolder folder;
  WriteFile(folder.path() / kRtfCardsName, "old cards");
  WriteFile(folder.path() / kRtfAnswersName, "old answers");
  ASSERT_EQ(::chmod((folder.path() / kRtfAnswersName).c_str(), 0600), 0);
  const FolderSnapshot before = Snapshot(folder.path());
  save::FileCalls calls;
  calls.change_mode = [](int folder_fd, const char* name, mode_t mode) {
    if ((mode & 077) == 0) {
      errno = EPERM;
      return -1;
    }
    return save::FileCalls::SystemChangeMode(folder_fd, name, mode);
  };
  const auto failure = SaveNewPair(folder.path(), calls);
  ASSERT_TRUE(failure);
  EXPECT_EQ(save::SaveFailureText(*failure),
            "Не удалось записать файл \"" + folder / kRtfAnswersName +
                "\".\nСистема не разрешает эту операцию с файлом.");
  EXPECT_EQ(Snapshot(folder.path()), before);
  struct stat answers {};
  ASSERT_EQ(::stat((folder.path() / kRtfAnswersName).c_str(), &answers), 0);
  EXPECT_EQ(answers.st_mode & 07777, 0600u);
}

// A missing folder is made by the save that writes into it, and taken away again, with the
// parents it made, when that save fails: here the disk fills up while the answers are written.
TEST(CliSave, AFailedSaveTakesAwayTheFoldersItMade) {
  TempFolder folder;
  const fs::path out = folder.path() / "2024" / "5Б";
  {
    save::AtomicSave save(out.string());
    ASSERT_FALSE(save.Stage(kRtfCardsName, {"new cards"}));
    EXPECT_TRUE(fs::is_directory(out));
    const auto failure = save.StageStream(kRtfAnswersName, [](int fd) {
      save::WriteAll(fd, "new ans");
      return ENOSPC;
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(save::SaveFailureText(*failure), "Не удалось записать файл \"" +
                                                   (out / kRtfAnswersName).string() +
                                                   "\".\nНа диске не осталось места.");
  }
  EXPECT_EQ(folder.FileCount(), 0u);
}

}  // namespace
}  // namespace dc::cli
