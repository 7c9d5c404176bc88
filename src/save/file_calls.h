#pragma once

#include <sys/types.h>

#include <functional>

namespace dc::save {

// The calls through which a save changes the names and modes of the files in its folder, each
// as the system call it stands for: 0, or -1 with errno set. The program takes the system's
// own; a test puts in what a file system that refuses one answers, or a kill at one of them.
struct FileCalls {
  using Link = std::function<int(int folder_fd, const char* name, const char* link_name)>;
  using Rename = std::function<int(int folder_fd, const char* name, const char* new_name)>;
  using Remove = std::function<int(int folder_fd, const char* name)>;
  using ChangeMode = std::function<int(int folder_fd, const char* name, mode_t mode)>;

  static int SystemLink(int folder_fd, const char* name, const char* link_name);
  static int SystemRename(int folder_fd, const char* name, const char* new_name);
  // Never replaces what has the new name (EEXIST then); where the file system cannot tell
  // renameat2() that, the new name is checked first.
  static int SystemRenameToFreeName(int folder_fd, const char* name, const char* new_name);
  static int SystemRemove(int folder_fd, const char* name);
  static int SystemChangeMode(int folder_fd, const char* name, mode_t mode);

  Link link = SystemLink;                               // linkat()
  Rename rename = SystemRename;                         // renameat()
  Rename rename_to_free_name = SystemRenameToFreeName;  // renameat2(RENAME_NOREPLACE)
  Remove remove = SystemRemove;                         // unlinkat()
  ChangeMode change_mode = SystemChangeMode;            // fchmodat()
};

}  // namespace dc::save
