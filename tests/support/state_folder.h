#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/folder_files.h"

namespace dc::test {

// Points $XDG_STATE_HOME at a fresh folder of its own while the object lives, so that the
// copies a save keeps of its records go there rather than into the user's own state folder;
// the variable is put back afterwards. Processes started meanwhile inherit it.
class StateFolder {
 public:
  StateFolder();
  ~StateFolder();
  StateFolder(const StateFolder&) = delete;
  StateFolder& operator=(const StateFolder&) = delete;

  // The program's own folder inside it, where the copies go.
  std::filesystem::path ProgramFolder() const { return folder_.path() / "decimal-cards"; }
  // The names of the copies it holds.
  FolderSnapshot Copies() const;

 private:
  TempFolder folder_;
  std::optional<std::string> old_value_;
};

}  // namespace dc::test
