#pragma once

#include <optional>
#include <string>

namespace dc::save {

// Why a folder cannot take the files of a save. `error` is the system's error number (errno),
// or 0 with `is_file` for a path that names a file, or 0 with `takes_no_files` for a file
// system that holds no files at all (/proc, /sys).
struct SaveFolderProblem {
  std::string folder;
  int error = 0;
  bool is_file = false;
  bool takes_no_files = false;
};

// Checks, without making anything, that a save can put files into `folder`: that it is a
// folder the user may write into, or, when it is missing and `may_create` is set, that the
// nearest folder above it that is there is one. Nothing is created, not even for a moment: a
// kill at any time leaves nothing behind.
std::optional<SaveFolderProblem> CheckSaveFolder(const std::string& folder, bool may_create);

// The problem in Russian: "Не удалось сохранить файлы в папку "<folder>".", then on a line of
// its own the reason.
std::string SaveFolderProblemText(const SaveFolderProblem& problem);

}  // namespace dc::save
