// Saves that fail, on any file system: the folders as they were, with nothing of the save left
// in them, and what could not be cleaned up told rather than left behind in silence.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "saved_pair.h"
#include "support/killed_save.h"

namespace dc::save_tests {
namespace {

save::FileCalls WithoutLinks() {
  save::FileCalls calls;
  calls.link = test::RefuseLink;
  return calls;
}

TEST(SaveWithoutLinks, AFailedSaveLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> prepare;
    const std::string& failed_name;
  };
  const Case cases[] = {
      {"answers name is a folder",
       [](const fs::path& folder) {
         WriteFile(folder / kCards, "old cards");
         fs::create_directory(folder / kAnswers);
       },
       kAnswers},
      {"answers name is a folder, no old cards",
       [](const fs::path& folder) { fs::create_directory(folder / kAnswers); }, kAnswers},
      {"cards name is a folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / kCards);
         WriteFile(folder / kAnswers, "old answers");
       },
       kCards},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    c.prepare(folder.path());
    const FolderSnapshot before = Snapshot(folder.path());
    const auto failure = SavePair(folder.path(), kNew, WithoutLinks());
    ASSERT_TRUE(failure) << c.what;
    EXPECT_EQ(
        save::SaveFailureText(*failure),
        "Не удалось записать файл \"" + folder / c.failed_name + "\".\nЭто имя уже носит папка.")
        << c.what;
    EXPECT_EQ(Snapshot(folder.path()), before) << c.what;
  }
}

TEST(SaveWithoutLinks, ASaveReplacesBothFilesAndLeavesNothingElse) {
  TempFolder folder;
  WriteFile(folder.path() / kCards, "old cards");
  WriteFile(folder.path() / kAnswers, "old answers");
  ASSERT_FALSE(SavePair(folder.path(), kNew, WithoutLinks()));
  EXPECT_EQ(Snapshot(folder.path()),
            (FolderSnapshot{{kCards, "new cards"}, {kAnswers, "new answers"}}));
}

// A file system that cannot make a file private (a FUSE or network file system that refuses
// the change of mode): the new answers would replace a file of mode 600 readable by all. The
// save fails and says so, and the old pair stays.
TEST(Save, AModeThatCannotBeKeptFailsTheSave) {
  TempFolder folder;
  WriteFile(folder.path() / kCards, "old cards");
  WriteFile(folder.path() / kAnswers, "old answers");
  ASSERT_EQ(::chmod((folder.path() / kAnswers).c_str(), 0600), 0);
  const FolderSnapshot before = Snapshot(folder.path());
  save::FileCalls calls;
  calls.change_mode = [](int folder_fd, const char* name, mode_t mode) {
    if ((mode & 077) == 0) {
      errno = EPERM;
      return -1;
    }
    return save::FileCalls::SystemChangeMode(folder_fd, name, mode);
  };
  const auto failure = SavePair(folder.path(), kNew, calls);
  ASSERT_TRUE(failure);
  EXPECT_EQ(save::SaveFailureText(*failure),
            "Не удалось записать файл \"" + folder / kAnswers +
                "\".\nСистема не разрешает эту операцию с файлом.");
  EXPECT_EQ(Snapshot(folder.path()), before);
  struct stat answers {};
  ASSERT_EQ(::stat((folder.path() / kAnswers).c_str(), &answers), 0);
  EXPECT_EQ(answers.st_mode & 07777, 0600u);
}

// A missing folder is made by the save that writes into it, and taken away again, with the
// parents it made, when that save fails: here the disk fills up while the answers are written.
TEST(Save, AFailedSaveTakesAwayTheFoldersItMade) {
  TempFolder folder;
  const fs::path out = folder.path() / "2024" / "5Б";
  {
    save::AtomicSave save(out.string());
    ASSERT_FALSE(save.Stage(kCards, {"new cards"}));
    EXPECT_TRUE(fs::is_directory(out));
    const auto failure = save.StageStream(kAnswers, [](int fd) {
      save::WriteAll(fd, "new ans");
      return ENOSPC;
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(save::SaveFailureText(*failure), "Не удалось записать файл \"" +
                                                   (out / kAnswers).string() +
                                                   "\".\nНа диске не осталось места.");
  }
  EXPECT_EQ(folder.FileCount(), 0u);
}

// Told not to make folders (the window, whose dialogs name folders that are there), a save
// into a folder that has gone since fails, and makes nothing.
TEST(Save, AFolderThatIsNotThereIsAFailureWhenNoneIsToBeMade) {
  TempFolder folder;
  save::AtomicSave save;
  save.MakeMissingFolders(false);
  const auto failure = save.StageAt({(folder.path() / "нет").string(), kCards}, {"new cards"});
  ASSERT_TRUE(failure);
  EXPECT_EQ(save::SaveFailureText(*failure), "Не удалось записать файл \"" +
                                                 (folder.path() / "нет" / kCards).string() +
                                                 "\".\nНет такой папки или файла.");
  EXPECT_EQ(folder.FileCount(), 0u);
}

// In a folder shared by all with the sticky bit (/tmp, a class's shared folder), a pair of the
// same names as another user's pair cannot replace it: the save is refused before it makes any
// hidden name for the other user's files, which this user could not remove afterwards.
TEST(Save, ARefusedSaveInASharedFolderLeavesNoNameOfAnotherUsersFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of two other users can be made only by root";
  constexpr uid_t kOther = 1234;
  constexpr uid_t kTeacher = 4321;
  TempFolder folder(Scratch());
  fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
  // The other user's pair, writable by all: the system lets anyone link to such a file.
  ASSERT_EQ(test::AsUser(kOther,
                         [&] {
                           WriteFile(folder.path() / kCards, kOld.cards);
                           WriteFile(folder.path() / kAnswers, kOld.answers);
                           return ::chmod((folder.path() / kCards).c_str(), 0666) == 0 &&
                                          ::chmod((folder.path() / kAnswers).c_str(), 0666) == 0
                                      ? 0
                                      : 1;
                         }),
            0);
  const FolderSnapshot before = Snapshot(folder.path());
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "with links" : "without links");
    EXPECT_EQ(test::AsUser(kTeacher,
                           [&] {
                             const auto failure = SavePair(
                                 folder.path(), kNew, links ? save::FileCalls{} : WithoutLinks());
                             return failure && save::SaveFailureText(*failure) ==
                                                   "Не удалось записать файл \"" + folder / kCards +
                                                       "\".\nСистема не разрешает эту операцию "
                                                       "с файлом."
                                        ? 0
                                        : 1;
                           }),
              0);
    EXPECT_EQ(Snapshot(folder.path()), before);
  }
}

// Removing the hidden copies of the old files fails after the new pair is in place (a file
// system that refuses, a disk that went read-only): the save is done and says which copies it
// left, its record stays, and the next save into the folder removes them and says so. Without
// links, the copy is the whole old file.
TEST(Save, HiddenCopiesThatCannotBeRemovedAreToldAndRemovedByTheNextSave) {
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "with links" : "without links");
    TempFolder folder(Scratch());
    WriteFile(folder.path() / kCards, kOld.cards);
    WriteFile(folder.path() / kAnswers, kOld.answers);
    save::FileCalls calls = links ? save::FileCalls{} : WithoutLinks();
    calls.remove = [](int folder_fd, const char* name) {
      if (std::string_view(name).ends_with(".old")) {
        errno = EIO;
        return -1;
      }
      return save::FileCalls::SystemRemove(folder_fd, name);
    };
    save::AtomicSave save(folder.path().string(), calls);
    ASSERT_FALSE(save.Stage(kCards, {kNew.cards}));
    ASSERT_FALSE(save.Stage(kAnswers, {kNew.answers}));
    ASSERT_FALSE(save.Publish());
    const std::string record = RecordIn(folder.path());
    ASSERT_FALSE(record.empty());
    ASSERT_EQ(save.Notes().size(), 1u);
    EXPECT_EQ(save::MendNoteText(save.Notes()[0]),
              "Скрытые копии прежних файлов \"" + kCards + "\", \"" + kAnswers +
                  "\" удалить не удалось (запись \"" + record +
                  "\"); следующее сохранение в эту папку удалит их.");
    FolderSnapshot left = Snapshot(folder.path());
    EXPECT_EQ(left[kCards], kNew.cards);
    EXPECT_EQ(left[kAnswers], kNew.answers);
    EXPECT_EQ(left.size(), 5u);  // the pair, two hidden copies and the record

    const NextSave next = SaveNextPair(folder.path());
    ASSERT_FALSE(next.failure);
    EXPECT_EQ(next.told, "Прерванное сохранение успело поставить на место \"" + kCards + "\", \"" +
                             kAnswers + "\"; оставленные им скрытые копии удалены.\n");
    EXPECT_EQ(WithoutNextPair(folder.path()),
              (FolderSnapshot{{kCards, kNew.cards}, {kAnswers, kNew.answers}}));
  }
}

// The two files in two folders (the user chose them so): both are replaced, or, when one
// cannot be, neither is; and the same folder reached by two paths is one folder.
TEST(SaveInTwoFolders, BothFilesAreReplacedOrNeither) {
  TempFolder root(Scratch());
  const fs::path cards_folder = root.path() / "карточки";
  const fs::path answers_folder = root.path() / "ответы";
  fs::create_directory(cards_folder);
  fs::create_directory(answers_folder);
  WriteFile(cards_folder / kCards, kOld.cards);
  WriteFile(answers_folder / kAnswers, kOld.answers);
  const auto save_pair = [&](const fs::path& answers_at) {
    save::AtomicSave save;
    auto failure = save.StageAt({cards_folder.string(), kCards}, {kNew.cards});
    if (!failure) failure = save.StageAt({answers_at.string(), kAnswers}, {kNew.answers});
    if (!failure) failure = save.Publish();
    return failure;
  };

  // The answers' name taken by a folder: the cards, already written aside, stay the old ones.
  fs::remove(answers_folder / kAnswers);
  fs::create_directory(answers_folder / kAnswers);
  const FolderSnapshot cards_before = Snapshot(cards_folder);
  const auto failure = save_pair(answers_folder);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, (answers_folder / kAnswers).string());
  EXPECT_EQ(Snapshot(cards_folder), cards_before);
  EXPECT_EQ(Snapshot(answers_folder), (FolderSnapshot{{kAnswers, "<folder>"}}));

  fs::remove(answers_folder / kAnswers);
  WriteFile(answers_folder / kAnswers, kOld.answers);
  ASSERT_FALSE(save_pair(answers_folder));
  EXPECT_EQ(Snapshot(cards_folder), (FolderSnapshot{{kCards, kNew.cards}}));
  EXPECT_EQ(Snapshot(answers_folder), (FolderSnapshot{{kAnswers, kNew.answers}}));

  // The cards' folder again, through a link to it: one folder, one lock (a second lock on it
  // would wait for ever), the pair side by side.
  fs::create_directory_symlink(cards_folder, root.path() / "ссылка");
  ASSERT_FALSE(save_pair(root.path() / "ссылка"));
  EXPECT_EQ(Snapshot(cards_folder),
            (FolderSnapshot{{kCards, kNew.cards}, {kAnswers, kNew.answers}}));
}

// The same name in the same folder twice is no pair: the second is refused, and the save
// changes nothing.
TEST(Save, OneNameTwiceIsRefused) {
  TempFolder folder(Scratch());
  WriteFile(folder.path() / kCards, kOld.cards);
  {
    save::AtomicSave save(folder.path().string());
    ASSERT_FALSE(save.Stage(kCards, {kNew.cards}));
    const auto failure = save.Stage(kCards, {kNew.answers});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, EEXIST);
  }
  EXPECT_EQ(Snapshot(folder.path()), (FolderSnapshot{{kCards, kOld.cards}}));
}

}  // namespace
}  // namespace dc::save_tests
