#include "save/atomic_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "save/save_record.h"
#include "save/unique_file.h"

namespace dc::save {
namespace {

// Saves by this program into one folder publish their files one at a time, so that two at
// once leave one save's files rather than a mix, and the mending of a killed save never meets
// a save that is still running. The lock is taken on the folder itself, so no lock file is
// left behind; it binds only saves of this program. Where the file system has no locks the
// files are still published, unguarded.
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

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

AtomicSave::AtomicSave(std::string folder, FileCalls calls)
    : folder_(std::move(folder)), calls_(calls) {}

AtomicSave::~AtomicSave() {
  RemoveStaged();
  if (folder_fd_ >= 0) ::close(folder_fd_);
  RemoveMadeFolders();
}

std::string AtomicSave::PathOf(const std::string& name) const {
  return (std::filesystem::path(folder_) / name).string();
}

SaveFailure AtomicSave::Failure(const std::string& name, int error) const {
  return {PathOf(name), error};
}

int AtomicSave::OpenFolder() {
  if (folder_fd_ >= 0) return 0;
  folder_fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd_ >= 0) return 0;
  if (errno != ENOENT) return errno;
  // The folders that are missing, from the deepest up to the first one there.
  std::vector<std::filesystem::path> missing;
  std::filesystem::path path = std::filesystem::path(folder_).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  for (; !path.empty(); path = path.parent_path()) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) break;
    if (errno != ENOENT) return errno;
    missing.push_back(path);
    if (!path.has_parent_path() || path.parent_path() == path) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0777) == 0) {
      made_folders_.push_back(it->string());
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  folder_fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return folder_fd_ >= 0 ? 0 : errno;
}

void AtomicSave::RemoveStaged() {
  for (const auto& file : staged_) calls_.remove(folder_fd_, file.temporary.c_str());
  staged_.clear();
}

void AtomicSave::RemoveMadeFolders() {
  // Only an empty folder goes: anything another program put there since keeps it.
  for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) ::rmdir(it->c_str());
  made_folders_.clear();
}

std::optional<SaveFailure> AtomicSave::Stage(const std::string& name,
                                             const std::vector<std::string_view>& contents) {
  return StageStream(name, [&](int fd) {
    for (const std::string_view piece : contents) {
      if (const int error = WriteAll(fd, piece); error != 0) return error;
    }
    return 0;
  });
}

std::optional<SaveFailure> AtomicSave::StageStream(const std::string& name, const Writer& write) {
  if (const int error = OpenFolder(); error != 0) return Failure(name, error);
  std::string temporary;
  const int fd = CreateUniqueFile(folder_fd_, "." + name + ".", ".part", temporary);
  if (fd < 0) return Failure(name, errno);
  staged_.push_back({name, temporary});
  int error = write(fd);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // close() reports what a network file system defers to it.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return Failure(name, error);
  return std::nullopt;
}

int AtomicSave::TakeOverMode(const StagedFile& file, const struct stat& old_file) {
  // The owner first: a change of owner clears the set-user-ID and set-group-ID bits. Only root
  // may give a file away: otherwise the new file stays the process's own.
  if (::fchownat(folder_fd_, file.temporary.c_str(), old_file.st_uid, old_file.st_gid,
                 AT_SYMLINK_NOFOLLOW) != 0) {
    errno = 0;
  }
  // A private file must not come back readable by all: a mode that cannot be kept fails.
  if (calls_.change_mode(folder_fd_, file.temporary.c_str(), old_file.st_mode & 07777) != 0) {
    return errno;
  }
  return 0;
}

// A second link where the file system makes one, otherwise the file itself moved aside (FAT
// and exFAT have no links; protected links refuse another user's file).
int AtomicSave::KeepOldFile(const std::string& name, const std::string& companion) {
  if (calls_.link(folder_fd_, name.c_str(), companion.c_str()) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  return calls_.rename_to_free_name(folder_fd_, name.c_str(), companion.c_str()) == 0 ? 0 : errno;
}

std::optional<SaveFailure> AtomicSave::Publish() {
  if (staged_.empty()) return std::nullopt;
  const FolderLock lock(folder_fd_);
  notes_ = MendInterruptedSaves(folder_fd_, calls_);

  // One token names the record and every companion of this save. No other save of this program
  // holds the lock, so a free token stays free unless another program takes the name.
  SaveRecord record;
  for (int attempt = 0; attempt < 100 && record.token.empty(); ++attempt) {
    record.token = NewSaveToken();
    bool taken = IdentityAt(folder_fd_, RecordName(record.token)).has_value();
    for (const auto& file : staged_) {
      taken = taken || IdentityAt(folder_fd_, CompanionName(file.name, record.token));
    }
    if (taken) record.token.clear();
  }

  bool recorded = false;
  auto fail = [&](size_t file, int error) {
    const SaveFailure failure = Failure(staged_[file].name, error);
    // Back to the old files, by the same steps that mend a killed save.
    if (recorded) {
      MendSave(folder_fd_, RecordName(record.token), record, calls_);
      staged_.clear();
    }
    RemoveStaged();
    RemoveMadeFolders();
    return failure;
  };
  if (record.token.empty()) return fail(0, EEXIST);
  for (size_t i = 0; i < staged_.size(); ++i) {
    const StagedFile& file = staged_[i];
    RecordedFile entry{file.name, file.temporary, {}, std::nullopt};
    struct stat old_file {};
    if (::fstatat(folder_fd_, file.name.c_str(), &old_file, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISDIR(old_file.st_mode)) return fail(i, EISDIR);
      if (S_ISREG(old_file.st_mode)) {
        if (const int error = TakeOverMode(file, old_file); error != 0) return fail(i, error);
      }
      entry.old_file = IdentityOf(old_file);
    } else if (errno != ENOENT) {
      return fail(i, errno);
    }
    const auto new_file = IdentityAt(folder_fd_, file.temporary);
    if (!new_file) return fail(i, errno);
    entry.new_file = *new_file;
    record.files.push_back(entry);
  }
  if (const int error = WriteRecord(folder_fd_, record); error != 0) return fail(0, error);
  recorded = true;
  for (size_t i = 0; i < staged_.size(); ++i) {
    if (!record.files[i].old_file) continue;
    const int error = KeepOldFile(staged_[i].name, CompanionName(staged_[i].name, record.token));
    if (error != 0) return fail(i, error);
  }
  for (size_t i = 0; i < staged_.size(); ++i) {
    if (calls_.rename(folder_fd_, staged_[i].temporary.c_str(), staged_[i].name.c_str()) != 0) {
      return fail(i, errno);
    }
  }
  ::fsync(folder_fd_);  // the new names on the disk; a folder that cannot be synced is no error
  FinishSave(folder_fd_, RecordName(record.token), record, calls_);
  staged_.clear();
  made_folders_.clear();
  return std::nullopt;
}

}  // namespace dc::save
