/*
 * Forwards each save call to the matching *at system call, with both names taken relative to the
 * same folder descriptor. Only SystemRenameToFreeName adds logic: where RENAME_NOREPLACE is not
 * supported, it checks the new name itself before renaming.
 */
#include "save/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace dc::save {

int FileCalls::SystemLink(int folder_fd, const char* name, const char* link_name) {
  return ::linkat(folder_fd, name, folder_fd, link_name, 0);
}

int FileCalls::SystemRename(int folder_fd, const char* name, const char* new_name) {
  return ::renameat(folder_fd, name, folder_fd, new_name);
}

int FileCalls::SystemRenameToFreeName(int folder_fd, const char* name, const char* new_name) {
  if (::renameat2(folder_fd, name, folder_fd, new_name, RENAME_NOREPLACE) == 0) return 0;
  // EINVAL or ENOSYS mean the kernel or file system lacks RENAME_NOREPLACE. Any other failure,
  // EEXIST included, is returned as it stands.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat st {};
  // The check does not follow a link, so a dangling link under the new name also counts as taken.
  if (::fstatat(folder_fd, new_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(folder_fd, name, folder_fd, new_name);
}

int FileCalls::SystemRemove(int folder_fd, const char* name) {
  return ::unlinkat(folder_fd, name, 0);
}

int FileCalls::SystemChangeMode(int folder_fd, const char* name, mode_t mode) {
  return ::fchmodat(folder_fd, name, mode, 0);
}

}  // namespace dc::save
