#include "cli/atomic_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/interrupted_save.h"
#include "cli/unique_file.h"

namespace dc::cli {
namespace {

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Runs of this program that save into one folder publish their files one run at a time, so
// that two runs at once leave one run's files rather than a mix. The lock is taken on the
// folder itself, so no lock file is left behind; it binds only runs of this program. Where the
// file system has no locks the files are still published, unguarded.
class FolderLock {
 public:
  explicit FolderLock(int folder_fd) : folder_fd_(folder_fd) {
    while (::flock(folder_fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() { ::flock(folder_fd_, LOCK_UN); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int folder_fd_;
};

// Renames without replacing whatever has the new name; where the file system cannot tell
// renameat2() that, the name is checked first.
int RenameAside(int folder_fd, const char* name, const char* new_name) {
  if (::renameat2(folder_fd, name, folder_fd, new_name, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat st {};
  if (::fstatat(folder_fd, new_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(folder_fd, name, folder_fd, new_name);
}

}  // namespace

int AtomicSave::SystemLink(int folder_fd, const char* name, const char* link_name) {
  return ::linkat(folder_fd, name, folder_fd, link_name, 0);
}

AtomicSave::AtomicSave(std::string folder, LinkCall link)
    : folder_(std::move(folder)), link_(link) {
  folder_fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd_ < 0) open_error_ = errno;
}

AtomicSave::~AtomicSave() {
  RemoveStaged();
  if (folder_fd_ >= 0) ::close(folder_fd_);
}

std::string AtomicSave::PathOf(const std::string& name) const {
  return (std::filesystem::path(folder_) / name).string();
}

std::string AtomicSave::Failure(const std::string& name, int error) const {
  return "cannot write '" + PathOf(name) + "': " + std::strerror(error);
}

void AtomicSave::RemoveStaged() {
  for (const auto& file : staged_) ::unlinkat(folder_fd_, file.temporary.c_str(), 0);
  staged_.clear();
}

std::string AtomicSave::Stage(const std::string& name,
                              const std::vector<std::string_view>& contents) {
  if (folder_fd_ < 0) return Failure(name, open_error_);
  std::string temporary;
  const int fd = CreateUniqueFile(folder_fd_, "." + name + ".", ".part", temporary);
  if (fd < 0) return Failure(name, errno);
  staged_.push_back({name, temporary});
  bool written = true;
  for (const std::string_view piece : contents) written = written && WriteAll(fd, piece);
  int error = written && ::fsync(fd) == 0 ? 0 : errno;
  // close() reports what a network file system defers to it.
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? "" : Failure(name, error);
}

// Keeps the old file of `file.name` under a hidden companion name until every new file is in
// place: a second link where the file system makes one, otherwise the file itself moved aside
// (FAT and exFAT have no links; protected links refuse another user's file). A name with no
// old file gets an empty companion that says so. Returns 0, or an errno value.
int AtomicSave::KeepOldFile(const StagedFile& file, const std::string& token, Replaced& replaced) {
  struct stat old_file {};
  if (::fstatat(folder_fd_, file.name.c_str(), &old_file, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return errno;
    const std::string marker = CompanionName(file.name, token, false);
    const int fd = ::openat(folder_fd_, marker.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    ::close(fd);
    replaced = {Kept::kNoOldFile, marker};
    return 0;
  }
  if (S_ISDIR(old_file.st_mode)) return EISDIR;
  if (S_ISREG(old_file.st_mode)) {
    // The owner first: a change of owner clears the set-user-ID and set-group-ID bits.
    // Only root may give a file away: otherwise the new file stays the process's own.
    if (::fchownat(folder_fd_, file.temporary.c_str(), old_file.st_uid, old_file.st_gid,
                   AT_SYMLINK_NOFOLLOW) != 0) {
      errno = 0;
    }
    // A private file must not come back readable by all: a mode that cannot be kept fails.
    if (::fchmodat(folder_fd_, file.temporary.c_str(), old_file.st_mode & 07777, 0) != 0) {
      return errno;
    }
  }
  const std::string copy = CompanionName(file.name, token, true);
  if (link_(folder_fd_, file.name.c_str(), copy.c_str()) == 0) {
    replaced = {Kept::kLinked, copy};
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  if (RenameAside(folder_fd_, file.name.c_str(), copy.c_str()) != 0) return errno;
  replaced = {Kept::kMovedAside, copy};
  return 0;
}

void AtomicSave::PutBack(const std::vector<Replaced>& replaced, size_t renamed) {
  // The new files go first, while the companions of the rest still mark this save as
  // unfinished: a kill in between leaves a state the next save mends.
  for (size_t i = 0; i < renamed; ++i) {
    const Replaced& r = replaced[i];
    if (r.kept == Kept::kNoOldFile) {
      ::unlinkat(folder_fd_, staged_[i].name.c_str(), 0);
      ::unlinkat(folder_fd_, r.companion.c_str(), 0);
    } else {
      ::renameat(folder_fd_, r.companion.c_str(), folder_fd_, staged_[i].name.c_str());
    }
  }
  for (size_t i = renamed; i < replaced.size(); ++i) {
    const Replaced& r = replaced[i];
    if (r.kept == Kept::kMovedAside) {
      ::renameat(folder_fd_, r.companion.c_str(), folder_fd_, staged_[i].name.c_str());
    } else if (!r.companion.empty()) {
      ::unlinkat(folder_fd_, r.companion.c_str(), 0);
    }
  }
}

std::string AtomicSave::Publish() {
  const FolderLock lock(folder_fd_);
  notes_ = MendInterruptedSaves(folder_fd_);

  // One token names every companion of this save. No other save holds the lock, and the
  // companions of earlier ones are gone, so an unused token is free until the end.
  std::string token;
  for (int attempt = 0; attempt < 100 && token.empty(); ++attempt) {
    token = NewSaveToken(RandomNamePart());
    for (const auto& file : staged_) {
      for (const bool had_old_file : {true, false}) {
        struct stat st {};
        if (::fstatat(folder_fd_, CompanionName(file.name, token, had_old_file).c_str(), &st,
                      AT_SYMLINK_NOFOLLOW) == 0) {
          token.clear();
        }
      }
    }
  }

  std::vector<Replaced> replaced(staged_.size());
  auto fail = [&](size_t file, int error, size_t renamed) {
    PutBack(replaced, renamed);
    const std::string text = Failure(staged_[file].name, error);
    RemoveStaged();
    return text;
  };
  for (size_t i = 0; i < staged_.size(); ++i) {
    if (token.empty()) return fail(i, EEXIST, 0);
    if (const int error = KeepOldFile(staged_[i], token, replaced[i]); error != 0) {
      return fail(i, error, 0);
    }
  }
  for (size_t i = 0; i < staged_.size(); ++i) {
    if (::renameat(folder_fd_, staged_[i].temporary.c_str(), folder_fd_, staged_[i].name.c_str()) !=
        0) {
      const int error = errno;
      // The temporary files renamed so far are gone; the rest are removed with the others.
      return fail(i, error, i);
    }
  }
  for (const auto& r : replaced) ::unlinkat(folder_fd_, r.companion.c_str(), 0);
  staged_.clear();
  ::fsync(folder_fd_);  // the new names on the disk; a folder that cannot be synced is no error
  return "";
}

}  // namespace dc::cli
