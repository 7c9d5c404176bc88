// Files a save did not write, or no longer finds as it wrote them: names that only look like a
// save's, records it cannot trust, another user's files in a shared folder, and the user's own
// files put under the names of a killed save's hidden files. None of them is moved or removed,
// and what is left of a killed save is told.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "save/record_copy.h"
#include "save/save_record.h"
#include "saved_pair.h"
#include "support/killed_save.h"
#include "support/state_folder.h"

namespace dc::save_tests {
namespace {

using test::FolderChange;
using test::KilledInChild;
using test::TracedCalls;

// Planted beside the user's files, by accident or by another user of a shared folder, names of
// the form a save's hidden files take are no save's leftovers: nothing is moved or removed.
TEST(SaveLeftovers, NamesThatOnlyLookLikeASavesAreLeftAlone) {
  const std::string record_name = ".decimal-cards-save.dcAbcdEfgh";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
    std::string told;
  };
  const Case cases[] = {
      {"a marker of no old file beside a file",
       [](const fs::path& f) {
         WriteFile(f / "report.pdf", "the report");
         WriteFile(f / ".report.pdf.dcbackup99.none", "");
       },
       ""},
      {"an old copy of a file that is not there",
       [](const fs::path& f) { WriteFile(f / ".plan.txt.dcbackup99.old", "the plan"); }, ""},
      {"an old copy beside its file",
       [](const fs::path& f) {
         WriteFile(f / "report.pdf", "the report");
         WriteFile(f / ".report.pdf.dcbackup99.old", "an older report");
       },
       ""},
      {"another program's backup and a folder of that form",
       [](const fs::path& f) {
         WriteFile(f / ".notes.20240101.old", "notes");
         fs::create_directory(f / ("." + kNextAnswers + ".dcAbcdEfgh.old"));
       },
       ""},
      {"a record's name on a folder",
       [&](const fs::path& f) { fs::create_directory(f / record_name); }, ""},
      // The user's own file under a record's name is told, as a record cut short would be: the
      // user may have left it, and may delete it.
      {"a record's name on a private file that holds no record",
       [&](const fs::path& f) {
         WriteFile(f / "report.pdf", "the report");
         WriteFile(f / record_name, "report.pdf\n");
         fs::permissions(f / record_name, fs::perms::owner_read | fs::perms::owner_write);
       },
       "Запись прерванного сохранения \"" + record_name +
           "\" не дописана: оно прервалось, не заменив ни одного файла. Запись и его скрытые "
           "файлы .part можно удалить.\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder(Scratch());
    c.plant(folder.path());
    const FolderSnapshot before = Snapshot(folder.path());
    const NextSave next = SaveNextPair(folder.path());
    ASSERT_FALSE(next.failure) << c.what;
    EXPECT_EQ(next.told, c.told) << c.what;
    EXPECT_EQ(WithoutNextPair(folder.path()), before) << c.what;
  }
}

// The changes of a save of the new pair over the old one, as made on this file system.
std::vector<FolderChange> ChangesOfASave(const save::FileCalls& calls = {}) {
  std::vector<FolderChange> trace;
  TempFolder dry_run(Scratch());
  WriteFile(dry_run.path() / kCards, kOld.cards);
  WriteFile(dry_run.path() / kAnswers, kOld.answers);
  EXPECT_FALSE(SavePair(dry_run.path(), kNew, TracedCalls(&trace, 0, calls)));
  return trace;
}

// The number of the first change `call` of a name ending with `end` (counted from 1), or 0.
int ChangeNumber(const std::vector<FolderChange>& trace, const std::string& call,
                 const std::string& end) {
  for (size_t i = 0; i < trace.size(); ++i) {
    const std::string& name = call == "remove" ? trace[i].name : trace[i].new_name;
    if (trace[i].call == call && name.ends_with(end)) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// The folder as a save killed before its change `kill_at` leaves it, from the old pair.
void KillBefore(const fs::path& folder, int kill_at, const save::FileCalls& calls = {}) {
  WriteFile(folder / kCards, kOld.cards);
  WriteFile(folder / kAnswers, kOld.answers);
  ASSERT_GT(kill_at, 0);
  ASSERT_TRUE(KilledInChild([&] { SavePair(folder, kNew, TracedCalls(nullptr, kill_at, calls)); }));
}

// The folder as a save killed between its two renames leaves it: the new cards beside the old
// answers, the old cards kept aside, and the save's record.
void KillBetweenTheRenames(const fs::path& folder) {
  KillBefore(folder, ChangeNumber(ChangesOfASave(), "rename", kAnswers));
  ASSERT_EQ(ReadFile(folder / kCards), kNew.cards);
  ASSERT_EQ(ReadFile(folder / kAnswers), kOld.answers);
}

std::string Untrusted(const std::string& record) {
  return "Запись прерванного сохранения \"" + record +
         "\" не принята: нельзя убедиться, что её сделало ваше сохранение. Файлы папки "
         "оставлены как есть.\n";
}

// Only a record this user's save wrote, private, whole and under its own name, is trusted.
// One that is not, or whose files are no longer the ones it names, leaves everything as found;
// one that is the user's is told, so that a mixed pair is never left without a word.
TEST(SaveLeftovers, ARecordThatIsNotTrustedLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path& folder, const std::string& record)> change;
    std::function<std::string(const std::string& record)> told;
  };
  const auto nothing = [](const std::string&) { return std::string(); };
  const Case cases[] = {
      {"owned by another user",
       [](const fs::path& f, const std::string& r) {
         return ::geteuid() == 0 && ::chown((f / r).c_str(), 1234, 1234) == 0;
       },
       nothing},
      {"readable by others",
       [](const fs::path& f, const std::string& r) { return ::chmod((f / r).c_str(), 0644) == 0; },
       Untrusted},
      {"with a second name",
       [](const fs::path& f, const std::string& r) {
         return ::link((f / r).c_str(), (f / "record copy").c_str()) == 0;
       },
       Untrusted},
      {"a link to a record",
       [](const fs::path& f, const std::string& r) {
         fs::create_directory(f / "kept");
         fs::rename(f / r, f / "kept" / r);
         fs::create_symlink(f / "kept" / r, f / r);
         return true;
       },
       nothing},
      {"cut short",
       [](const fs::path& f, const std::string& r) {
         fs::resize_file(f / r, fs::file_size(f / r) - 4);
         return true;
       },
       [](const std::string& r) {
         return "Запись прерванного сохранения \"" + r +
                "\" не дописана: оно прервалось, не заменив ни одного файла. Запись и его "
                "скрытые файлы .part можно удалить.\n";
       }},
      {"under another token's name",
       [](const fs::path& f, const std::string& r) {
         fs::rename(f / r, f / ".decimal-cards-save.dcOtherTok");
         return true;
       },
       [](const std::string&) { return Untrusted(".decimal-cards-save.dcOtherTok"); }},
      {"the cards replaced by the user since",
       [](const fs::path& f, const std::string&) {
         WriteFile(f / "user's cards", "the user's own cards");
         fs::rename(f / "user's cards", f / kCards);
         return true;
       },
       [](const std::string& r) {
         return "Прерванное сохранение оставило запись \"" + r + "\", но файлы \"" + kCards +
                "\" уже не те, что в ней: они и запись оставлены как есть.\n";
       }},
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
    const FolderSnapshot before = Snapshot(folder.path());
    // Told every time, not once.
    for (int save = 1; save <= 2; ++save) {
      const NextSave next = SaveNextPair(folder.path());
      ASSERT_FALSE(next.failure) << c.what;
      EXPECT_EQ(next.told, c.told(record)) << c.what << ", save " << save;
    }
    const FolderSnapshot after = WithoutNextPair(folder.path());
    if (std::string(c.what) != "the cards replaced by the user since") {
      EXPECT_EQ(after, before) << c.what;
    } else {
      // The user's cards stay; the old answers, which the save had not replaced, keep their
      // name and lose only the save's hidden second name for them.
      EXPECT_EQ(after.at(kCards), "the user's own cards") << c.what;
      EXPECT_EQ(after.at(kAnswers), kOld.answers) << c.what;
      EXPECT_EQ(after.count(record), 1u) << c.what;
    }
  }
  if (!not_possible.empty()) GTEST_SKIP() << "not possible here (needs root): " << not_possible;
}

// A genuine record, and the user's own file put under the name of one of its hidden files since
// the kill: a `.old` copy, a `.part` file, or the name the save was replacing. The user's file is
// never moved or removed, nor is the old file it stands beside; the save's own hidden files
// that are as it recorded them go as usual, and what cannot be put back is told.
TEST(SaveLeftovers, TheUsersFilesUnderTheNamesOfAKilledSavesFilesStay) {
  const std::vector<FolderChange> trace = ChangesOfASave();
  const int first_rename = ChangeNumber(trace, "rename", kCards);
  const int second_rename = ChangeNumber(trace, "rename", kAnswers);
  const int first_remove = ChangeNumber(trace, "remove", ".old");
  ASSERT_GT(first_rename, 0);
  ASSERT_GT(second_rename, first_rename);
  ASSERT_GT(first_remove, second_rename);
  const std::string users = "the user's own file";
  // The one hidden file of the save whose name starts with `stem` and ends with `end`.
  const auto hidden = [](const fs::path& folder, const std::string& stem, const std::string& end) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(stem) && name.ends_with(end)) return name;
    }
    return std::string();
  };
  const auto put_users_file = [&](const fs::path& folder, const std::string& name) {
    ASSERT_FALSE(name.empty());
    fs::remove(folder / name);
    WriteFile(folder / name, users);
  };
  struct Case {
    const char* what;
    int kill_at;
    std::function<std::string(const fs::path&)> plant;  // the name the user's file took
    // The pair the teacher then finds, and whether the killed save is mended (its record
    // gone) or left alone (its record stays).
    Pair pair;
    bool mended;
    // What must still lie aside under a hidden name: an old file that lost its name.
    std::vector<std::string> still_aside = {};
  };
  const Case cases[] = {
      {"all new files in place, the old cards' copy is the user's file now", first_remove,
       [&](const fs::path& f) {
         const std::string name = hidden(f, "." + kCards + ".dc", ".old");
         put_users_file(f, name);
         return name;
       },
       kNew, true},
      {"new cards beside the old answers, the old cards' copy is the user's file now",
       second_rename,
       [&](const fs::path& f) {
         const std::string name = hidden(f, "." + kCards + ".dc", ".old");
         put_users_file(f, name);
         return name;
       },
       {kNew.cards, kOld.answers},
       false},
      {"no new file in place, the new answers' part file is the user's file now", first_rename,
       [&](const fs::path& f) {
         const std::string name = hidden(f, "." + kAnswers + ".", ".part");
         put_users_file(f, name);
         return name;
       },
       kOld, true},
      {"no new file in place, the answers are the user's file now",
       first_rename,
       [&](const fs::path& f) {
         put_users_file(f, kAnswers);
         return kAnswers;
       },
       {kOld.cards, users},
       false,
       {kOld.answers}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder(Scratch());
    ASSERT_NO_FATAL_FAILURE(KillBefore(folder.path(), c.kill_at));
    const std::string record = RecordIn(folder.path());
    ASSERT_FALSE(record.empty());
    const std::string planted = c.plant(folder.path());
    // Every hidden file of the save that is still as it recorded it.
    FolderSnapshot kept_aside = Snapshot(folder.path());
    std::erase_if(kept_aside, [&](const auto& entry) {
      return entry.first == kCards || entry.first == kAnswers || entry.first == planted ||
             entry.first == record;
    });

    const NextSave next = SaveNextPair(folder.path());
    ASSERT_FALSE(next.failure);
    FolderSnapshot after = WithoutNextPair(folder.path());
    EXPECT_EQ(after[kCards], c.pair.cards);
    EXPECT_EQ(after[kAnswers], c.pair.answers);
    EXPECT_EQ(after[planted], planted == kAnswers ? c.pair.answers : users);
    after.erase(kCards);
    after.erase(kAnswers);
    after.erase(planted);
    if (c.mended) {
      // The save's own hidden files and its record are gone; the user's file is not.
      EXPECT_EQ(after, FolderSnapshot{});
      EXPECT_NE(next.told, "");
    } else {
      // The record stays to say so again; what is left is what the save had left, and an old
      // file that lost its name to the user's is still there under its hidden name.
      EXPECT_EQ(after.count(record), 1u);
      after.erase(record);
      for (const auto& [name, contents] : after) {
        EXPECT_EQ(kept_aside.count(name), 1u) << name;
        EXPECT_EQ(kept_aside[name], contents) << name;
      }
      for (const std::string& contents : c.still_aside) {
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const auto& entry) {
          return entry.second == contents;
        })) << contents;
      }
      EXPECT_TRUE(next.told.starts_with("Прерванное сохранение оставило запись \"" + record))
          << next.told;
    }
  }
}

// In a folder shared by all (mode 1777, as /tmp), another user plants the names a save's hidden
// files take, and even a whole record, private to them, that names the teacher's report as the
// new file of an unfinished save: the teacher's next save, as a user or as root (who can read
// the record), moves and removes none of it, and has nothing to say about another user's files.
TEST(SaveLeftovers, AnotherUserOfASharedFolderCannotMakeASaveTouchAFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of two other users can be made only by root";
  constexpr uid_t kOther = 1234;
  for (const uid_t teacher : {uid_t{4321}, uid_t{0}}) {
    SCOPED_TRACE("the teacher's user " + std::to_string(teacher));
    TempFolder folder(Scratch());
    fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
    ASSERT_EQ(test::AsUser(teacher,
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
    ASSERT_EQ(test::AsUser(kOther,
                           [&] {
                             WriteFile(folder.path() / ".report.pdf.dcbackup99.none", "");
                             WriteFile(folder.path() / ".plan.txt.dcbackup99.old", "a plan");
                             const fs::path planted =
                                 folder.path() / save::RecordName(record.token);
                             WriteFile(planted, save::RecordText(record));
                             return ::chmod(planted.c_str(), 0600);
                           }),
              0);
    const FolderSnapshot before = Snapshot(folder.path());
    ASSERT_EQ(before.size(), 4u);

    ASSERT_EQ(test::AsUser(teacher,
                           [&] {
                             const NextSave next = SaveNextPair(folder.path());
                             return !next.failure && next.told.empty() ? 0 : 1;
                           }),
              0);
    EXPECT_EQ(WithoutNextPair(folder.path()), before);
  }
}

}  // namespace
}  // namespace dc::save_tests
