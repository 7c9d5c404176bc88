// Saving the two RTF files: what a failed or concurrent save leaves in the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "cli/cli_app.h"
#include "cli_runner.h"
#include "support/small_disk.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

// Sets or clears the immutable flag; false where the file system or the user may not.
bool SetImmutable(const fs::path& path, bool immutable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

struct FailedSave {
  const char* what;
  // Prepares the folder; false: the system does not allow this case here.
  std::function<bool(const fs::path& folder)> prepare;
  // The file and the reason the error line names.
  const char* failed_name;
  const char* reason;
  std::function<void(const fs::path& folder)> clean_up = [](const fs::path&) {};
};

TEST(CliSave, AFailedSaveLeavesTheFolderAsItWas) {
  // The sizes of the two new files, to fill a disk between them.
  TempFolder reference;
  ASSERT_EQ(RunTool(RtfSaveArgs(reference.path())).status, kExitOk);
  const uintmax_t cards_size = fs::file_size(reference.path() / kRtfCardsName);
  const uintmax_t answers_size = fs::file_size(reference.path() / kRtfAnswersName);
  ASSERT_GT(answers_size, 8192u);

  auto old_files = [](const fs::path& folder) {
    WriteFile(folder / kRtfCardsName, "old cards");
    WriteFile(folder / kRtfAnswersName, "old answers");
  };
  std::unique_ptr<test::Mount> disk;
  const FailedSave cases[] = {
      {"answers name is a folder",
       [&](const fs::path& folder) {
         WriteFile(folder / kRtfCardsName, "old cards");
         fs::create_directory(folder / kRtfAnswersName);
         return true;
       },
       kRtfAnswersName, "Это имя уже носит папка."},
      {"cards name is a folder",
       [&](const fs::path& folder) {
         fs::create_directory(folder / kRtfCardsName);
         WriteFile(folder / kRtfAnswersName, "old answers");
         return true;
       },
       kRtfCardsName, "Это имя уже носит папка."},
      {"answers file is immutable",
       [&](const fs::path& folder) {
         old_files(folder);
         return SetImmutable(folder / kRtfAnswersName, true);
       },
       kRtfAnswersName, "Система не разрешает эту операцию с файлом.",
       [](const fs::path& folder) { SetImmutable(folder / kRtfAnswersName, false); }},
      {"cards file is immutable",
       [&](const fs::path& folder) {
         old_files(folder);
         return SetImmutable(folder / kRtfCardsName, true);
       },
       kRtfCardsName, "Система не разрешает эту операцию с файлом.",
       [](const fs::path& folder) { SetImmutable(folder / kRtfCardsName, false); }},
      {"disk fills during the second file",
       [&](const fs::path& folder) {
         disk = std::make_unique<test::Mount>(folder, 0, "size=1m");
         if (!disk->mounted()) return false;
         old_files(folder);
         test::FillLeaving(folder, cards_size + answers_size / 2);
         return true;
       },
       kRtfAnswersName, "На диске не осталось места.", [&](const fs::path&) { disk.reset(); }},
  };
  std::vector<std::string> not_possible;
  for (const auto& c : cases) {
    TempFolder folder;
    if (!c.prepare(folder.path())) {
      c.clean_up(folder.path());
      not_possible.push_back(c.what);
      continue;
    }
    const FolderSnapshot before = Snapshot(folder.path());
    const CliResult result = RunTool(RtfSaveArgs(folder.path()));
    EXPECT_EQ(result.status, kExitRunFailed) << c.what;
    EXPECT_TRUE(result.out.empty()) << c.what;
    EXPECT_EQ(result.err, "decimal-cards-cli: Не удалось записать файл \"" +
                              folder / c.failed_name + "\". " + c.reason + "\n")
        << c.what;
    EXPECT_EQ(Snapshot(folder.path()), before) << c.what;
    c.clean_up(folder.path());
  }
  // Cases this system cannot prepare (no immutable flag, no mount) show as a skip, not a pass.
  if (!not_possible.empty()) {
    std::string which;
    for (const auto& what : not_possible) which += (which.empty() ? "" : "; ") + what;
    GTEST_SKIP() << "not possible on this system: " << which;
  }
}

TEST(CliSave, ASaveReplacesBothOldFiles) {
  TempFolder reference;
  ASSERT_EQ(RunTool(RtfSaveArgs(reference.path())).status, kExitOk);
  TempFolder folder;
  WriteFile(folder.path() / kRtfCardsName, "old cards");
  WriteFile(folder.path() / kRtfAnswersName, "old answers");
  const CliResult result = RunTool(RtfSaveArgs(folder.path()));
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(Snapshot(folder.path()), Snapshot(reference.path()));
}

TEST(CliSave, NeverWritesThroughALinkNorTakesAnotherFile) {
  TempFolder reference;
  ASSERT_EQ(RunTool(RtfSaveArgs(reference.path())).status, kExitOk);
  TempFolder outside;
  const fs::path victim = outside.path() / "victim";
  WriteFile(victim, "not yours");

  TempFolder folder;
  const std::string cards = kRtfCardsName;
  const std::string answers = kRtfAnswersName;
  // Links and files under names a save might have used for its temporary files.
  for (const std::string& name : {cards + ".part", "." + cards + ".part", answers + ".tmp"}) {
    fs::create_symlink(victim, folder.path() / name);
  }
  WriteFile(folder.path() / (answers + ".part"), "the user's own file");
  FolderSnapshot expected = Snapshot(folder.path());
  // Links under the final names are replaced, not written through.
  fs::create_symlink(victim, folder.path() / cards);
  fs::create_symlink(victim, folder.path() / answers);

  const CliResult result = RunTool(RtfSaveArgs(folder.path()));
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(Snapshot(outside.path()), (FolderSnapshot{{"victim", "not yours"}}));
  const FolderSnapshot saved = Snapshot(reference.path());
  expected.insert(saved.begin(), saved.end());
  EXPECT_EQ(Snapshot(folder.path()), expected);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / cards)));
}

// Runs the save of `args` in a child process once the parent closes the pipe `start`; returns
// its pid.
pid_t SaveInChild(const std::vector<std::string>& args, const int (&start)[2]) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(start[1]);
    char byte;
    while (::read(start[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::_exit(RunTool(args).status);
  }
  return pid;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(CliSave, TwoRunsAtOnceLeaveOneRunsCompletePair) {
  const std::string seeds[] = {"101", "202"};
  FolderSnapshot pairs[2];
  for (int i = 0; i < 2; ++i) {
    TempFolder reference;
    ASSERT_EQ(RunTool(RtfSaveArgs(reference.path(), seeds[i], "2")).status, kExitOk);
    pairs[i] = Snapshot(reference.path());
  }
  ASSERT_NE(pairs[0], pairs[1]);

  // In memory where the system has such a folder: the runs then meet more often, and the test
  // does not wait for the disk.
  const fs::path parent =
      fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  constexpr int kRounds = 200;
  int wins[2] = {0, 0};
  for (int round = 0; round < kRounds; ++round) {
    TempFolder folder(parent);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t first = SaveInChild(RtfSaveArgs(folder.path(), seeds[0], "2"), start);
    const pid_t second = SaveInChild(RtfSaveArgs(folder.path(), seeds[1], "2"), start);
    ::close(start[0]);
    ::close(start[1]);  // both children start now
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(ExitStatus(first), kExitOk) << "round " << round;
    EXPECT_EQ(ExitStatus(second), kExitOk) << "round " << round;
    const FolderSnapshot left = Snapshot(folder.path());
    if (left == pairs[0]) {
      ++wins[0];
    } else if (left == pairs[1]) {
      ++wins[1];
    } else {
      ADD_FAILURE() << "round " << round << ": neither run's complete pair";
    }
    if (HasFailure()) break;
  }
  std::cout << "last run to publish: first " << wins[0] << ", second " << wins[1] << " times\n";
}

// True when the process `pid` waits for a lock of flock() (a "->" line of /proc/locks); false
// when it does not; nothing when the system does not tell.
std::optional<bool> WaitsForAFolderLock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  if (!locks) return std::nullopt;
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, arrow, kind, mode, access, holder;
    fields >> number >> arrow >> kind >> mode >> access >> holder;
    if (arrow == "->" && kind == "FLOCK" && holder == std::to_string(pid)) return true;
  }
  return false;
}

// While another run holds the folder's lock, a run waits before it changes any name: it
// neither replaces a file nor mends anything until the lock is free. The test holds the lock
// as the other run would and watches the run wait for it, however busy the machine is.
TEST(CliSave, ARunWaitsForTheFolderLockBeforeItChangesAnyName) {
  if (!WaitsForAFolderLock(::getpid()).has_value())
    GTEST_SKIP() << "no /proc/locks to see a waiting lock";
  TempFolder reference;
  ASSERT_EQ(RunTool(RtfSaveArgs(reference.path())).status, kExitOk);
  TempFolder folder;
  WriteFile(folder.path() / kRtfCardsName, "old cards");
  WriteFile(folder.path() / kRtfAnswersName, "old answers");

  const int folder_fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder_fd, 0);
  ASSERT_EQ(::flock(folder_fd, LOCK_EX), 0);
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  const pid_t run = SaveInChild(RtfSaveArgs(folder.path()), start);
  ::close(start[0]);
  ::close(start[1]);
  ASSERT_GT(run, 0);
  bool waits = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!waits && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(run, &status, WNOHANG) == run) {
      ::flock(folder_fd, LOCK_UN);
      ::close(folder_fd);
      FAIL() << "the run ended while another run held the folder's lock";
    }
    waits = WaitsForAFolderLock(run).value_or(false);
    if (!waits) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Waiting, it has written its new files under hidden names only.
  FolderSnapshot waiting = Snapshot(folder.path());
  for (auto it = waiting.begin(); it != waiting.end();) {
    it = it->first.ends_with(".part") ? waiting.erase(it) : std::next(it);
  }
  EXPECT_TRUE(waits) << "the run neither waited for the lock nor ended within a minute";
  EXPECT_EQ(waiting,
            (FolderSnapshot{{kRtfCardsName, "old cards"}, {kRtfAnswersName, "old answers"}}));
  ::flock(folder_fd, LOCK_UN);
  ::close(folder_fd);
  EXPECT_EQ(ExitStatus(run), kExitOk);
  EXPECT_EQ(Snapshot(folder.path()), Snapshot(reference.path()));
}

}  // namespace
}  // namespace dc::cli
