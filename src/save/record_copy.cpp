/*
 * Keeps, checks and removes a second copy of a save record's text in the user's own state folder,
 * one file per record, named after the record folder's device and inode and the record's token.
 * RecordCopyFolder picks the state folder from XDG_STATE_HOME or HOME. OpenCopyFolder opens it,
 * making it only when writing, and refuses one not owned by the effective user or writable by
 * group or others. KeepRecordCopy writes and flushes a fresh copy, IsKeptCopy compares a copy byte
 * for byte with a given text, and DropRecordCopy removes it. Each call opens and closes the state
 * folder itself, so no descriptor is held between calls.
 */
#include "save/record_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace dc::save {
namespace {

// A copy is a record's text: anything larger is not one.
constexpr off_t kCopyLimit = 64 * 1024;

// A variable that is unset or relative is passed over, so the next choice is tried.
bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// For example, device 2049, inode 131 and token dc1234abcd give "record.2049.131.dc1234abcd".
std::string CopyName(const FolderIdentity& folder, const std::string& token) {
  return "record." + std::to_string(folder.device) + "." + std::to_string(folder.inode) + "." +
         token;
}

// Only ASCII letters and digits of any length pass, so the name built from the token cannot hold
// '/' or "..", and the copy stays inside the state folder.
bool IsPlainToken(const std::string& token) {
  if (token.empty()) return false;
  for (const char c : token) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// Makes the folder and its missing parents, each private to the user, as the state folders
// of the XDG base directories are to be.
int MakeFolders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> missing;
  // Walks up until a path exists; at "/" has_relative_path is false and the walk stops. Any stat
  // error but ENOENT ends the walk.
  for (std::filesystem::path path = folder; path.has_relative_path(); path = path.parent_path()) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) break;
    if (errno != ENOENT) return errno;
    missing.push_back(path);
  }
  // The missing paths were gathered deepest first, so they are made from the outermost in. EEXIST
  // is let pass in case another process made one in between.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

// The state folder, open, when it is the user's own and no one else may write into it; -1
// with errno set otherwise.
int OpenCopyFolder(bool make) {
  const auto folder = RecordCopyFolder();
  if (!folder) {
    errno = ENOENT;
    return -1;
  }
  if (make) {
    if (const int error = MakeFolders(*folder); error != 0) {
      errno = error;
      return -1;
    }
  }
  // O_NOFOLLOW refuses a link as the last part of the path, and O_DIRECTORY refuses anything that
  // is not a folder.
  const int fd = ::open(folder->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  return fd;
}

// Repeats short writes and retries after EINTR. Returns 0 or the errno of the first other failure.
int WriteWhole(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

}  // namespace

FolderIdentity FolderIdentityOf(const struct stat& folder) {
  return {static_cast<uint64_t>(folder.st_dev), static_cast<uint64_t>(folder.st_ino)};
}

std::optional<std::string> RecordCopyFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (IsAbsolute(state)) return (std::filesystem::path(state) / "decimal-cards").string();
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) {
    return (std::filesystem::path(home) / ".local" / "state" / "decimal-cards").string();
  }
  return std::nullopt;
}

int KeepRecordCopy(const FolderIdentity& folder, const std::string& token, std::string_view text) {
  if (!IsPlainToken(token)) return EINVAL;
  const int folder_fd = OpenCopyFolder(true);
  if (folder_fd < 0) return errno;
  const std::string name = CopyName(folder, token);
  // A copy left by a save killed before its record was written goes first.
  ::unlinkat(folder_fd, name.c_str(), 0);
  const int fd =
      ::openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The first failure is kept; later steps only run or report while nothing has failed yet.
  int error = fd < 0 ? errno : WriteWhole(fd, text);
  if (fd >= 0) {
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    // A copy not wholly written and flushed is removed again.
    if (error != 0) ::unlinkat(folder_fd, name.c_str(), 0);
  }
  // Flushes the new name to the disk; a failure here is not reported.
  if (error == 0) ::fsync(folder_fd);
  ::close(folder_fd);
  return error;
}

bool IsKeptCopy(const FolderIdentity& folder, const std::string& token, std::string_view text) {
  // An empty text never matches, so a record read back as empty is never confirmed by a copy.
  if (!IsPlainToken(token) || text.empty()) return false;
  const int folder_fd = OpenCopyFolder(false);
  if (folder_fd < 0) return false;
  // O_NONBLOCK keeps a FIFO under the name from blocking the open; S_ISREG then rejects it.
  const int fd = ::openat(folder_fd, CopyName(folder, token).c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  ::close(folder_fd);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
              st.st_size <= kCopyLimit && static_cast<size_t>(st.st_size) == text.size();
  if (same) {
    // One byte more than expected, so that a copy that grew since is told from the record.
    std::string copy(text.size() + 1, '\0');
    size_t got = 0;
    // For example, a 120-byte text reads into 121 bytes. If the file has grown, got reaches 121
    // and the comparison fails.
    for (ssize_t n; got < copy.size() && (n = ::read(fd, copy.data() + got, copy.size() - got));) {
      if (n < 0) {
        if (errno == EINTR) continue;
        same = false;
        break;
      }
      got += static_cast<size_t>(n);
    }
    same = same && got == text.size() && std::string_view(copy.data(), got) == text;
  }
  ::close(fd);
  return same;
}

void DropRecordCopy(const FolderIdentity& folder, const std::string& token) {
  if (!IsPlainToken(token)) return;
  const int folder_fd = OpenCopyFolder(false);
  if (folder_fd < 0) return;
  // The folder is flushed only when a copy was actually removed; a missing copy is silently
  // ignored.
  if (::unlinkat(folder_fd, CopyName(folder, token).c_str(), 0) == 0) ::fsync(folder_fd);
  ::close(folder_fd);
}

}  // namespace dc::save
