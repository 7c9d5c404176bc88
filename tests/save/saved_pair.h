#pragma once

// The pair of files the save library's tests save, and the saves they make of it.
#include <filesystem>
#include <optional>
#include <string>

#include "save/atomic_save.h"
#include "support/folder_files.h"

namespace dc::save_tests {

namespace fs = std::filesystem;
using test::FolderSnapshot;
using test::ReadFile;
using test::Scratch;
using test::Snapshot;
using test::TempFolder;
using test::WriteFile;

inline const std::string kCards = "урок_примеры.pdf";
inline const std::string kAnswers = "урок_ответы.pdf";
// The pair the next save writes into the same folder.
inline const std::string kNextCards = "СДД_1-2_простой_примеры.rtf";
inline const std::string kNextAnswers = "СДД_1-2_простой_ответы.rtf";

struct Pair {
  std::string cards;
  std::string answers;
};
inline const Pair kOld{"old cards", "old answers"};
inline const Pair kNew{"new cards", "new answers"};
inline const Pair kNext{"next cards", "next answers"};

// Saves `pair` into `folder` under the two names, through a save whose file system answers
// `calls`.
std::optional<save::SaveFailure> SavePair(const fs::path& folder, const Pair& pair,
                                          const save::FileCalls& calls = {},
                                          const std::string& cards = kCards,
                                          const std::string& answers = kAnswers);

// The next save into the folder (kNext under the next names): its failure, and what it told,
// each note on a line as the command line prints it.
struct NextSave {
  std::optional<save::SaveFailure> failure;
  std::string told;
};
NextSave SaveNextPair(const fs::path& folder, const save::FileCalls& calls = {});

// The folder without the next pair, which must be there, whole.
FolderSnapshot WithoutNextPair(const fs::path& folder);

// The name of the one record in the folder; empty when there is none.
std::string RecordIn(const fs::path& folder);

}  // namespace dc::save_tests
