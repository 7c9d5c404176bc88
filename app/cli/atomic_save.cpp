#include "cli/atomic_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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

}  // namespace

AtomicSave::AtomicSave(std::string folder) : folder_(std::move(folder)) {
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

std::string AtomicSave::Publish() {
  const FolderLock lock(folder_fd_);
  // The old file of each name stays reachable under a second name of its own until every new
  // file is in place, so that a rename failing half-way can put back the ones before it.
  struct Replaced {
    std::string backup;  // empty: no old file, or it could not be kept
    bool existed = true;
  };
  std::vector<Replaced> replaced(staged_.size());
  for (size_t i = 0; i < staged_.size(); ++i) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string backup = "." + staged_[i].name + "." + RandomNamePart() + ".old";
      if (::linkat(folder_fd_, staged_[i].name.c_str(), folder_fd_, backup.c_str(), 0) == 0) {
        replaced[i].backup = backup;
        break;
      }
      if (errno == ENOENT) replaced[i].existed = false;
      if (errno != EEXIST) break;
    }
  }
  auto remove_backups = [&] {
    for (const auto& r : replaced) {
      if (!r.backup.empty()) ::unlinkat(folder_fd_, r.backup.c_str(), 0);
    }
  };

  for (size_t i = 0; i < staged_.size(); ++i) {
    if (::renameat(folder_fd_, staged_[i].temporary.c_str(), folder_fd_, staged_[i].name.c_str()) ==
        0) {
      continue;
    }
    const std::string error = Failure(staged_[i].name, errno);
    for (size_t j = 0; j < i; ++j) {
      if (!replaced[j].backup.empty()) {
        if (::renameat(folder_fd_, replaced[j].backup.c_str(), folder_fd_,
                       staged_[j].name.c_str()) == 0) {
          replaced[j].backup.clear();
        }
      } else if (!replaced[j].existed) {
        ::unlinkat(folder_fd_, staged_[j].name.c_str(), 0);
      }
    }
    remove_backups();
    staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
    RemoveStaged();
    return error;
  }
  remove_backups();
  staged_.clear();
  ::fsync(folder_fd_);  // the new names on the disk; a folder that cannot be synced is no error
  return "";
}

}  // namespace dc::cli
