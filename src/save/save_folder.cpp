#include "save/save_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/texts/system_error_text.h"
#include "core/texts/texts.h"

namespace dc::save {
namespace {

// 0 when a file can be made in the folder, or why not. An unnamed file (O_TMPFILE) tries it
// for real and is gone with its descriptor. Where the file system makes no such files (FAT,
// exFAT, FUSE, /proc), the user's rights and the mount decide: they are all a check can read
// without making a file. Root's rights pass everywhere, so a file system that holds no
// blocks and no files at all (/proc, /sys) counts as one that takes none.
int WritableError(const std::string& folder, bool& takes_no_files) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR) return errno;
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
  struct statvfs disk {};
  if (::statvfs(folder.c_str(), &disk) == 0) {
    if (disk.f_flag & ST_RDONLY) return EROFS;
    if (disk.f_blocks == 0 && disk.f_files == 0) {
      takes_no_files = true;
      return 0;
    }
  }
  return 0;
}

}  // namespace

std::optional<SaveFolderProblem> CheckSaveFolder(const std::string& folder, bool may_create) {
  SaveFolderProblem problem{folder};
  struct stat st {};
  std::string existing = folder;
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno != ENOENT || !may_create) {
      problem.error = errno;
      return problem;
    }
    // Missing: the save will make it below the nearest folder that is there.
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    do {
      path = path.has_parent_path() && path.parent_path() != path ? path.parent_path()
                                                                  : std::filesystem::path(".");
      existing = path.string();
    } while (::stat(existing.c_str(), &st) != 0 && errno == ENOENT && existing != ".");
    if (::stat(existing.c_str(), &st) != 0) {
      problem.error = errno;
      return problem;
    }
  }
  if (!S_ISDIR(st.st_mode)) {
    if (existing == folder) {
      problem.is_file = true;
    } else {
      problem.error = ENOTDIR;
    }
    return problem;
  }
  problem.error = WritableError(existing, problem.takes_no_files);
  if (problem.error != 0 || problem.takes_no_files) return problem;
  return std::nullopt;
}

std::string SaveFolderProblemText(const SaveFolderProblem& problem) {
  std::string reason;
  if (problem.is_file) {
    reason = Text(TextId::kFolderIsFile);
  } else if (problem.takes_no_files) {
    reason = Text(TextId::kFolderNoFiles);
  } else {
    reason = SystemErrorText(problem.error);
  }
  return Text(TextId::kFolderUnusable, {problem.folder, reason});
}

}  // namespace dc::save
