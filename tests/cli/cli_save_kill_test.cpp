// A save killed at any moment (a power cut, `kill -9`), and files that only look like what a
// killed save leaves: the next save makes the pair whole again, and touches nothing else.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>

#include "cli/cli_app.h"
#include "cli_runner.h"
#include "killed_save.h"
#include "save/atomic_save.h"
#include "save/save_record.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

const std::string kCards = "урок_примеры.pdf";
const std::string kAnswers = "урок_ответы.pdf";
// The pair the next save writes into the same folder.
const std::string kNextCards = "СДД_1-2_простой_примеры.rtf";
const std::string kNextAnswers = "СДД_1-2_простой_ответы.rtf";

// In memory where the system has such a folder: the many saves of these tests do not wait for
// the disk to flush.
fs::path Scratch() {
  return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct Pair {
  std::string cards;
  std::string answers;
};
const Pair kOld{"old cards", "old answers"};
const Pair kNew{"new cards", "new answers"};

std::optional<save::SaveFailure> SavePair(const fs::path& folder, const Pair& pair,
                                          const save::FileCalls& calls = {},
                                          const std::string& cards = kCards,
                                          const std::string& answers = kAnswers) {
  save::AtomicSave save(folder.string(), calls);
  auto failure = save.Stage(cards, {pair.cards});
  if (!failure) failure = save.Stage(answers, {pair.answers});
  if (!failure) failure = save.Publish();
  return failure;
}

// What a file system without hard links (FAT, exFAT) answers.
int RefuseLink(int, const char*, const char*) {
  errno = EPERM;
  return -1;
}

struct Start {
  const char* what;
  bool old_cards;
  save::FileCalls calls;
};

std::vector<Start> Starts() {
  save::FileCalls no_links;
  no_links.link = RefuseLink;
  return {{"both old files there", true, {}},
          {"no old cards", false, {}},
          {"both old files there, no links (a USB stick)", true, no_links}};
}

void PlantOldPair(const fs::path& folder, const Start& start) {
  if (start.old_cards) WriteFile(folder / kCards, kOld.cards);
  WriteFile(folder / kAnswers, kOld.answers);
}

// The folder as the teacher finds the pair: the old pair, or the new one.
FolderSnapshot PairIn(const Pair& pair, const Start& start) {
  FolderSnapshot files{{kAnswers, pair.answers}};
  if (start.old_cards || &pair == &kNew) files[kCards] = pair.cards;
  return files;
}

// How many of the two new files were under their names before the change numbered `kill_at`.
int NewFilesInPlace(const std::vector<FolderChange>& trace, int kill_at) {
  int placed = 0;
  for (int i = 0; i + 1 < kill_at && i < static_cast<int>(trace.size()); ++i) {
    const FolderChange& change = trace[static_cast<size_t>(i)];
    if (change.call == "rename" && change.name.ends_with(".part") &&
        (change.new_name == kCards || change.new_name == kAnswers)) {
      ++placed;
    }
  }
  return placed;
}

// Every moment a save may be killed at, once each: before each change it makes to the
// folder's names. The next save (the command line, saving another pair) finds what was left
// and mends it: the old pair whole until both new files are in place, the new pair whole from
// then on, and none of the save's hidden files left.
TEST(CliSaveKilled, AtEveryChangeTheNextSaveLeavesAWholePairAndNothingElse) {
  for (const Start& start : Starts()) {
    std::vector<FolderChange> trace;
    {
      TempFolder dry_run(Scratch());
      PlantOldPair(dry_run.path(), start);
      ASSERT_FALSE(SavePair(dry_run.path(), kNew, TracedCalls(&trace, 0, start.calls)));
      ASSERT_EQ(Snapshot(dry_run.path()), PairIn(kNew, start)) << start.what;
    }
    ASSERT_GE(trace.size(), 4u) << start.what;
    for (int kill_at = 1; kill_at <= static_cast<int>(trace.size()); ++kill_at) {
      const FolderChange& at = trace[static_cast<size_t>(kill_at - 1)];
      SCOPED_TRACE(std::string(start.what) + ", killed before change " + std::to_string(kill_at) +
                   ": " + at.call + " " + at.name + " " + at.new_name);
      TempFolder folder(Scratch());
      PlantOldPair(folder.path(), start);
      ASSERT_TRUE(KilledInChild(
          [&] { SavePair(folder.path(), kNew, TracedCalls(nullptr, kill_at, start.calls)); }));
      // What a killed save leaves: its record, and no more than it says.
      const FolderSnapshot left = Snapshot(folder.path());
      size_t records = 0;
      for (const auto& [name, contents] : left) {
        if (name.starts_with(".decimal-cards-save.dc")) ++records;
      }
      EXPECT_EQ(records, 1u);

      const CliResult next = RunTool(RtfSaveArgs(folder.path(), "7", "2"));
      ASSERT_EQ(next.status, kExitOk) << next.err;
      const int placed = NewFilesInPlace(trace, kill_at);
      const std::string told = WithoutKeyLine(next.err);
      const std::string names = "\"" + kCards + "\", \"" + kAnswers + "\"";
      const std::string expected_note =
          placed == 0 ? "decimal-cards-cli: Прерванное сохранение не успело заменить " + names +
                            "; прежние файлы на месте, его временные файлы удалены.\n"
          : placed == 1 ? "decimal-cards-cli: Прерванное сохранение заменило " + names +
                              " не до конца; прежние файлы возвращены.\n"
                        : "decimal-cards-cli: Прерванное сохранение успело поставить на место " +
                              names + "; оставленные им скрытые копии удалены.\n";
      EXPECT_EQ(told, expected_note);

      FolderSnapshot after = Snapshot(folder.path());
      EXPECT_EQ(after.erase(kNextCards), 1u);
      EXPECT_EQ(after.erase(kNextAnswers), 1u);
      EXPECT_EQ(after, PairIn(placed == 2 ? kNew : kOld, start));
    }
  }
}

// The next save may itself be killed while it mends, or while it saves: the save after it
// finishes the mending, and the pair of the first save is whole.
TEST(CliSaveKilled, AMendingThatIsKilledIsFinishedByTheSaveAfterIt) {
  const Pair next_pair{"next cards", "next answers"};
  for (const Start& start : Starts()) {
    std::vector<FolderChange> trace;
    {
      TempFolder dry_run(Scratch());
      PlantOldPair(dry_run.path(), start);
      ASSERT_FALSE(SavePair(dry_run.path(), kNew, TracedCalls(&trace, 0, start.calls)));
    }
    for (int kill_at = 1; kill_at <= static_cast<int>(trace.size()); ++kill_at) {
      const Pair& whole = NewFilesInPlace(trace, kill_at) == 2 ? kNew : kOld;
      const auto killed_first = [&](const fs::path& folder) {
        PlantOldPair(folder, start);
        return KilledInChild(
            [&] { SavePair(folder, kNew, TracedCalls(nullptr, kill_at, start.calls)); });
      };
      // The changes the next save makes before its own first rename are its mending.
      int mending = 0;
      {
        TempFolder dry_run(Scratch());
        ASSERT_TRUE(killed_first(dry_run.path()));
        std::vector<FolderChange> next_trace;
        ASSERT_FALSE(SavePair(dry_run.path(), next_pair, TracedCalls(&next_trace, 0, start.calls),
                              kNextCards, kNextAnswers));
        while (mending < static_cast<int>(next_trace.size()) &&
               next_trace[static_cast<size_t>(mending)].new_name != kNextCards) {
          ++mending;
        }
      }
      for (int next_kill_at = 1; next_kill_at <= mending + 1; ++next_kill_at) {
        SCOPED_TRACE(std::string(start.what) + ", first save killed before change " +
                     std::to_string(kill_at) + ", the next before change " +
                     std::to_string(next_kill_at));
        TempFolder folder(Scratch());
        ASSERT_TRUE(killed_first(folder.path()));
        ASSERT_TRUE(KilledInChild([&] {
          SavePair(folder.path(), next_pair, TracedCalls(nullptr, next_kill_at, start.calls),
                   kNextCards, kNextAnswers);
        }));
        ASSERT_FALSE(SavePair(folder.path(), next_pair, start.calls, kNextCards, kNextAnswers));
        FolderSnapshot after = Snapshot(folder.path());
        EXPECT_EQ(after.erase(kNextCards), 1u);
        EXPECT_EQ(after.erase(kNextAnswers), 1u);
        // Killed while it mended, before it wrote its own record, the next save leaves its new
        // files as `.part` files, as a save killed while writing does.
        std::erase_if(after, [](const auto& entry) {
          return entry.first.ends_with(".part") && (entry.first.starts_with("." + kNextCards) ||
                                                    entry.first.starts_with("." + kNextAnswers));
        });
        EXPECT_EQ(after, PairIn(whole, start));
        if (HasFailure()) return;
      }
    }
  }
}

// Killed while it writes a file, before it changed any name: the old pair stays, and the
// unfinished new files are left under their hidden `.part` names, which the next save does not
// take for anything else.
TEST(CliSaveKilled, WhileWritingLeavesTheOldPairAndItsPartFiles) {
  TempFolder folder(Scratch());
  const Start start = Starts().front();
  PlantOldPair(folder.path(), start);
  ASSERT_TRUE(KilledInChild([&] {
    save::AtomicSave save(folder.path().string());
    if (save.Stage(kCards, {kNew.cards})) return;
    save.StageStream(kAnswers, [](int fd) {
      save::WriteAll(fd, "new ans");
      ::raise(SIGKILL);
      return 0;
    });
  }));
  const CliResult next = RunTool(RtfSaveArgs(folder.path(), "7", "2"));
  ASSERT_EQ(next.status, kExitOk) << next.err;
  EXPECT_EQ(WithoutKeyLine(next.err), "");
  FolderSnapshot after = Snapshot(folder.path());
  after.erase(kNextCards);
  after.erase(kNextAnswers);
  std::vector<std::string> parts;
  for (auto it = after.begin(); it != after.end();) {
    if (it->first.ends_with(".part")) {
      parts.push_back(it->first + " = " + it->second);
      it = after.erase(it);
    } else {
      ++it;
    }
  }
  EXPECT_EQ(after, PairIn(kOld, start));
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_TRUE(parts[0].starts_with("." + kAnswers + ".") && parts[0].ends_with(".part = new ans"))
      << parts[0];
  EXPECT_TRUE(parts[1].starts_with("." + kCards + ".") && parts[1].ends_with(".part = new cards"))
      << parts[1];
}

// Planted beside the user's files, by accident or by another user of a shared folder, names of
// the form a save's hidden files take are no save's leftovers: nothing is moved or removed.
TEST(CliSaveLeftovers, NamesThatOnlyLookLikeASavesAreLeftAlone) {
  const std::string record_name = ".decimal-cards-save.dcAbcdEfgh";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a marker of no old file beside a file",
       [](const fs::path& f) {
         WriteFile(f / "report.pdf", "the report");
         WriteFile(f / ".report.pdf.dcbackup99.none", "");
       }},
      {"an old copy of a file that is not there",
       [](const fs::path& f) { WriteFile(f / ".plan.txt.dcbackup99.old", "the plan"); }},
      {"an old copy beside its file",
       [](const fs::path& f) {
         WriteFile(f / "report.pdf", "the report");
         WriteFile(f / ".report.pdf.dcbackup99.old", "an older report");
       }},
      {"another program's backup and a folder of that form",
       [](const fs::path& f) {
         WriteFile(f / ".notes.20240101.old", "notes");
         fs::create_directory(f / ("." + kNextAnswers + ".dcAbcdEfgh.old"));
       }},
      {"a record's name on a folder",
       [&](const fs::path& f) { fs::create_directory(f / record_name); }},
      {"a record's name on a private file that holds no record",
       [&](const fs::path& f) {
         WriteFile(f / "report.pdf", "the report");
         WriteFile(f / record_name, "report.pdf\n");
         fs::permissions(f / record_name, fs::perms::owner_read | fs::perms::owner_write);
       }},
  };
  for (const Case& c : cases) {
    TempFolder folder(Scratch());
    c.plant(folder.path());
    const FolderSnapshot before = Snapshot(folder.path());
    const CliResult next = RunTool(RtfSaveArgs(folder.path(), "7", "2"));
    ASSERT_EQ(next.status, kExitOk) << c.what << ": " << next.err;
    EXPECT_EQ(WithoutKeyLine(next.err), "") << c.what;
    FolderSnapshot after = Snapshot(folder.path());
    EXPECT_EQ(after.erase(kNextCards), 1u) << c.what;
    EXPECT_EQ(after.erase(kNextAnswers), 1u) << c.what;
    EXPECT_EQ(after, before) << c.what;
  }
}

// The folder as a save killed between its two renames leaves it: the new cards beside the old
// answers, the old cards kept aside, and the save's record.
void KillBetweenTheRenames(const fs::path& folder) {
  const Start start = Starts().front();
  PlantOldPair(folder, start);
  std::vector<FolderChange> trace;
  {
    TempFolder dry_run(Scratch());
    PlantOldPair(dry_run.path(), start);
    ASSERT_FALSE(SavePair(dry_run.path(), kNew, TracedCalls(&trace, 0)));
  }
  int second_rename = 0;
  for (size_t i = 0; i < trace.size() && second_rename == 0; ++i) {
    if (trace[i].call == "rename" && trace[i].new_name == kAnswers) {
      second_rename = static_cast<int>(i) + 1;
    }
  }
  ASSERT_GT(second_rename, 0);
  ASSERT_TRUE(KilledInChild([&] { SavePair(folder, kNew, TracedCalls(nullptr, second_rename)); }));
  ASSERT_EQ(ReadFile(folder / kCards), kNew.cards);
  ASSERT_EQ(ReadFile(folder / kAnswers), kOld.answers);
}

std::string RecordIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".decimal-cards-save.")) return name;
  }
  return {};
}

// Only a record this user's save wrote, private, whole and under its own name, is trusted.
// One that is not, or whose files are no longer the ones it names, leaves everything as found.
TEST(CliSaveLeftovers, ARecordThatIsNotTrustedLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path& folder, const std::string& record)> change;
    const char* told;  // the note's start, or nothing
  };
  const Case cases[] = {
      {"owned by another user",
       [](const fs::path& f, const std::string& r) {
         return ::geteuid() == 0 && ::chown((f / r).c_str(), 1234, 1234) == 0;
       },
       nullptr},
      {"readable by others",
       [](const fs::path& f, const std::string& r) { return ::chmod((f / r).c_str(), 0644) == 0; },
       nullptr},
      {"with a second name",
       [](const fs::path& f, const std::string& r) {
         return ::link((f / r).c_str(), (f / "record copy").c_str()) == 0;
       },
       nullptr},
      {"a link to a record",
       [](const fs::path& f, const std::string& r) {
         fs::create_directory(f / "kept");
         fs::rename(f / r, f / "kept" / r);
         fs::create_symlink(f / "kept" / r, f / r);
         return true;
       },
       nullptr},
      {"cut short",
       [](const fs::path& f, const std::string& r) {
         fs::resize_file(f / r, fs::file_size(f / r) - 4);
         return true;
       },
       nullptr},
      {"under another token's name",
       [](const fs::path& f, const std::string& r) {
         fs::rename(f / r, f / ".decimal-cards-save.dcOtherTok");
         return true;
       },
       nullptr},
      {"the cards replaced by the user since",
       [](const fs::path& f, const std::string&) {
         WriteFile(f / "user's cards", "the user's own cards");
         fs::rename(f / "user's cards", f / kCards);
         return true;
       },
       "decimal-cards-cli: Прерванное сохранение оставило запись "},
  };
  std::string not_possible;
  for (const Case& c : cases) {
    TempFolder folder(Scratch());
    ASSERT_NO_FATAL_FAILURE(KillBetweenTheRenames(folder.path()));
    const std::string record = RecordIn(folder.path());
    ASSERT_FALSE(record.empty());
    if (!c.change(folder.path(), record)) {
      not_possible += std::string(not_possible.empty() ? "" : "; ") + c.what;
      continue;
    }
    FolderSnapshot before = Snapshot(folder.path());
    const CliResult next = RunTool(RtfSaveArgs(folder.path(), "7", "2"));
    ASSERT_EQ(next.status, kExitOk) << c.what << ": " << next.err;
    const std::string told = WithoutKeyLine(next.err);
    FolderSnapshot after = Snapshot(folder.path());
    EXPECT_EQ(after.erase(kNextCards), 1u) << c.what;
    EXPECT_EQ(after.erase(kNextAnswers), 1u) << c.what;
    if (c.told == nullptr) {
      EXPECT_EQ(told, "") << c.what;
      EXPECT_EQ(after, before) << c.what;
    } else {
      EXPECT_EQ(told, std::string(c.told) + "\"" + record + "\", но файлы \"" + kCards +
                          "\" уже не те, что в ней: они и запись оставлены как есть.\n")
          << c.what;
      // The user's cards stay; the old answers, which the save had not replaced, keep their
      // name and lose only the save's hidden second name for them.
      EXPECT_EQ(after.at(kCards), "the user's own cards") << c.what;
      EXPECT_EQ(after.at(kAnswers), kOld.answers) << c.what;
      EXPECT_EQ(after.count(record), 1u) << c.what;
    }
  }
  if (!not_possible.empty()) GTEST_SKIP() << "not possible here (needs root): " << not_possible;
}

// Runs `work` in a child process as the user `uid` (group `uid` too); the child's exit status,
// -1 when it could not become that user.
int AsUser(uid_t uid, const std::function<int()>& work) {
  std::cout.flush();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(99);
    ::_exit(work());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status);
}

// In a folder shared by all (mode 1777, as /tmp), another user plants the names a save's hidden
// files take, and even a whole record, private to them, that names the teacher's report as the
// new file of an unfinished save: the teacher's next save, as a user or as root (who can read
// the record), moves and removes none of it.
TEST(CliSaveLeftovers, AnotherUserOfASharedFolderCannotMakeASaveTouchAFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of two other users can be made only by root";
  constexpr uid_t kOther = 1234;
  for (const uid_t teacher : {uid_t{4321}, uid_t{0}}) {
    SCOPED_TRACE("the teacher's user " + std::to_string(teacher));
    TempFolder folder(Scratch());
    fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
    ASSERT_EQ(AsUser(teacher,
                     [&] {
                       WriteFile(folder.path() / "report.pdf", "the report");
                       return fs::exists(folder.path() / "report.pdf") ? 0 : 1;
                     }),
              0);
    struct stat report {};
    ASSERT_EQ(::lstat((folder.path() / "report.pdf").c_str(), &report), 0);
    // Were it trusted, the report would be taken for the new file of a save that did not
    // finish, and removed.
    save::SaveRecord record{
        "dcAbcdEfgh",
        {{"report.pdf", ".report.pdf.Abcdefgh.part", save::IdentityOf(report), std::nullopt},
         {"plan.txt", ".plan.txt.Abcdefgh.part", {}, std::nullopt}}};
    ASSERT_EQ(AsUser(kOther,
                     [&] {
                       WriteFile(folder.path() / ".report.pdf.dcbackup99.none", "");
                       WriteFile(folder.path() / ".plan.txt.dcbackup99.old", "a plan");
                       const fs::path planted = folder.path() / save::RecordName(record.token);
                       WriteFile(planted, save::RecordText(record));
                       return ::chmod(planted.c_str(), 0600);
                     }),
              0);
    const FolderSnapshot before = Snapshot(folder.path());
    ASSERT_EQ(before.size(), 4u);

    ASSERT_EQ(AsUser(teacher,
                     [&] {
                       const CliResult next = RunTool(RtfSaveArgs(folder.path(), "7", "2"));
                       return next.status == kExitOk && WithoutKeyLine(next.err).empty() ? 0 : 1;
                     }),
              0);
    FolderSnapshot after = Snapshot(folder.path());
    EXPECT_EQ(after.erase(kNextCards), 1u);
    EXPECT_EQ(after.erase(kNextAnswers), 1u);
    EXPECT_EQ(after, before);
  }
}

}  // namespace
}  // namespace dc::cli
