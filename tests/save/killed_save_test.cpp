// A save killed at any moment (a power cut, `kill -9`): the next save into the folder makes
// the pair whole again and leaves none of the killed save's files, on a disk with modes and
// links and on a USB stick's exFAT, which has neither.
#include "support/killed_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <functional>

#include "saved_pair.h"
#include "support/exfat_stick.h"
#include "support/state_folder.h"

namespace dc::save_tests {
namespace {

using test::FolderChange;
using test::KilledInChild;
using test::TracedCalls;

struct Start {
  const char* what;
  bool old_cards;
  save::FileCalls calls;
};

std::vector<Start> Starts() {
  save::FileCalls no_links;
  no_links.link = test::RefuseLink;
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
// folder's names. The next save (saving another pair) finds what was left and mends it: the old
// pair whole until both new files are in place, the new pair whole from then on, none of the
// save's hidden files left, and a line that says what was done. `parent` holds the folders.
void KillAtEveryChange(const fs::path& parent, const std::vector<Start>& starts) {
  for (const Start& start : starts) {
    std::vector<FolderChange> trace;
    {
      TempFolder dry_run(parent);
      PlantOldPair(dry_run.path(), start);
      ASSERT_FALSE(SavePair(dry_run.path(), kNew, TracedCalls(&trace, 0, start.calls)));
      ASSERT_EQ(Snapshot(dry_run.path()), PairIn(kNew, start)) << start.what;
    }
    ASSERT_GE(trace.size(), 4u) << start.what;
    for (int kill_at = 1; kill_at <= static_cast<int>(trace.size()); ++kill_at) {
      const FolderChange& at = trace[static_cast<size_t>(kill_at - 1)];
      SCOPED_TRACE(std::string(start.what) + ", killed before change " + std::to_string(kill_at) +
                   ": " + at.call + " " + at.name + " " + at.new_name);
      TempFolder folder(parent);
      PlantOldPair(folder.path(), start);
      ASSERT_TRUE(KilledInChild(
          [&] { SavePair(folder.path(), kNew, TracedCalls(nullptr, kill_at, start.calls)); }));
      // What a killed save leaves: its record, and no more than it says.
      size_t records = 0;
      for (const auto& [name, contents] : Snapshot(folder.path())) {
        if (name.starts_with(".decimal-cards-save.dc")) ++records;
      }
      EXPECT_EQ(records, 1u);

      const NextSave next = SaveNextPair(folder.path());
      ASSERT_FALSE(next.failure);
      const int placed = NewFilesInPlace(trace, kill_at);
      const std::string names = "\"" + kCards + "\", \"" + kAnswers + "\"";
      const std::string expected_note =
          placed == 0 ? "Прерванное сохранение не успело заменить " + names +
                            "; прежние файлы на месте, его временные файлы удалены.\n"
          : placed == 1 ? "Прерванное сохранение заменило " + names +
                              " не до конца; прежние файлы возвращены.\n"
                        : "Прерванное сохранение успело поставить на место " + names +
                              "; оставленные им скрытые копии удалены.\n";
      EXPECT_EQ(next.told, expected_note);
      EXPECT_EQ(WithoutNextPair(folder.path()), PairIn(placed == 2 ? kNew : kOld, start));
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(SaveKilled, AtEveryChangeTheNextSaveLeavesAWholePairAndNothingElse) {
  KillAtEveryChange(Scratch(), Starts());
}

// On exFAT, as a desktop mounts a USB stick (every file of mode 777 and one owner, no links),
// the record in the folder cannot be kept private: the copy of it in the user's own state
// folder is what tells it for the user's, and a killed save is mended as on any disk. The
// copies go with the records.
TEST(SaveKilledOnExfat, AtEveryChangeTheNextSaveLeavesAWholePairAndNothingElse) {
  test::ExfatStick stick;
  if (!stick.mounted()) GTEST_SKIP() << "no exFAT image here: " << stick.reason();
  const test::StateFolder state;
  KillAtEveryChange(stick.path(),
                    {{"both old files there", true, {}}, {"no old cards", false, {}}});
  EXPECT_EQ(state.Copies(), FolderSnapshot{});
}

// The next save may itself be killed while it mends, or while it saves: the save after it
// finishes the mending, and the pair of the first save is whole.
TEST(SaveKilled, AMendingThatIsKilledIsFinishedByTheSaveAfterIt) {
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
        ASSERT_FALSE(SavePair(dry_run.path(), kNext, TracedCalls(&next_trace, 0, start.calls),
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
          SavePair(folder.path(), kNext, TracedCalls(nullptr, next_kill_at, start.calls),
                   kNextCards, kNextAnswers);
        }));
        ASSERT_FALSE(SavePair(folder.path(), kNext, start.calls, kNextCards, kNextAnswers));
        FolderSnapshot after = WithoutNextPair(folder.path());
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
TEST(SaveKilled, WhileWritingLeavesTheOldPairAndItsPartFiles) {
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
  const NextSave next = SaveNextPair(folder.path());
  ASSERT_FALSE(next.failure);
  EXPECT_EQ(next.told, "");
  FolderSnapshot after = WithoutNextPair(folder.path());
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

}  // namespace
}  // namespace dc::save_tests
