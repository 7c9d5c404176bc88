/*
 * Swaps XDG_STATE_HOME for a temporary folder, saving the old value to restore or unset later.
 */
#include "support/state_folder.h"

#include <cstdlib>

namespace dc::test {

StateFolder::StateFolder() {
  if (const char* old = std::getenv("XDG_STATE_HOME")) old_value_ = old;
  ::setenv("XDG_STATE_HOME", folder_.path().c_str(), 1);
}

StateFolder::~StateFolder() {
  if (old_value_) {
    ::setenv("XDG_STATE_HOME", old_value_->c_str(), 1);
  } else {
    ::unsetenv("XDG_STATE_HOME");
  }
}

FolderSnapshot StateFolder::Copies() const {
  // Before any save makes the program folder, the snapshot is empty instead of an error.
  if (!std::filesystem::is_directory(ProgramFolder())) return {};
  return Snapshot(ProgramFolder());
}

}  // namespace dc::test
