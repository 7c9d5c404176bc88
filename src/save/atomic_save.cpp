#include "save/atomic_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <tuple>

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

// Whether this user may replace the file `old_file` of the folder: in a folder with the sticky
// bit, only the file's owner, the folder's owner or root may.
bool MayReplace(int folder_fd, const struct stat& old_file) {
  struct stat folder {};
  if (::fstat(folder_fd, &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) return true;
  const uid_t user = ::geteuid();
  return user == 0 || old_file.st_uid == user || folder.st_uid == user;
}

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
  for (const Folder& folder : folders_) {
    if (folder.fd >= 0) ::close(folder.fd);
  }
  RemoveMadeFolders();
}

std::string AtomicSave::PathOf(const std::string& name) const {
  return (std::filesystem::path(folder_) / name).string();
}

SaveFailure AtomicSave::Failure(const std::string& folder, const std::string& name,
                                int error) const {
  return {(std::filesystem::path(folder) / name).string(), error};
}

SaveFailure AtomicSave::Failure(const StagedFile& file, int error) const {
  return Failure(folders_[file.folder].path, file.name, error);
}

int AtomicSave::OpenFolder(const std::string& path) {
  for (size_t i = 0; i < folders_.size(); ++i) {
    if (folders_[i].path == path) return static_cast<int>(i);
  }
  Folder folder;
  folder.path = path;
  folder.fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder.fd < 0) {
    if (errno != ENOENT || !make_folders_) return -1;
    // The folders that are missing, from the deepest up to the first one there.
    std::vector<std::filesystem::path> missing;
    std::filesystem::path missing_path = std::filesystem::path(path).lexically_normal();
    if (!missing_path.has_filename()) missing_path = missing_path.parent_path();
    for (; !missing_path.empty(); missing_path = missing_path.parent_path()) {
      struct stat st {};
      if (::stat(missing_path.c_str(), &st) == 0) break;
      if (errno != ENOENT) return -1;
      missing.push_back(missing_path);
      if (!missing_path.has_parent_path() || missing_path.parent_path() == missing_path) break;
    }
    int error = 0;
    for (auto it = missing.rbegin(); it != missing.rend() && error == 0; ++it) {
      if (::mkdir(it->c_str(), 0777) == 0) {
        folder.made.push_back(it->string());
      } else if (errno != EEXIST) {
        error = errno;
      }
    }
    if (error == 0) {
      folder.fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folder.fd < 0) error = errno;
    }
    if (error != 0) {
      for (auto it = folder.made.rbegin(); it != folder.made.rend(); ++it) ::rmdir(it->c_str());
      errno = error;
      return -1;
    }
  }
  struct stat st {};
  if (::fstat(folder.fd, &st) != 0) {
    const int error = errno;
    ::close(folder.fd);
    errno = error;
    return -1;
  }
  folder.identity = FolderIdentityOf(st);
  // The same folder by another path (a link to it): one folder, one lock, one record.
  for (size_t i = 0; i < folders_.size(); ++i) {
    if (folders_[i].identity == folder.identity) {
      ::close(folder.fd);
      return static_cast<int>(i);
    }
  }
  folders_.push_back(std::move(folder));
  return static_cast<int>(folders_.size() - 1);
}

void AtomicSave::RemoveStaged() {
  for (const auto& file : staged_) {
    calls_.remove(folders_[file.folder].fd, file.temporary.c_str());
  }
  staged_.clear();
}

void AtomicSave::RemoveMadeFolders() {
  // Only an empty folder goes: anything another program put there since keeps it.
  for (Folder& folder : folders_) {
    for (auto it = folder.made.rbegin(); it != folder.made.rend(); ++it) ::rmdir(it->c_str());
    folder.made.clear();
  }
}

std::optional<SaveFailure> AtomicSave::Stage(const std::string& name,
                                             const std::vector<std::string_view>& contents) {
  return StageAt({folder_, name}, contents);
}

std::optional<SaveFailure> AtomicSave::StageAt(const Place& place,
                                               const std::vector<std::string_view>& contents) {
  return StageStreamAt(place, [&](int fd) {
    for (const std::string_view piece : contents) {
      if (const int error = WriteAll(fd, piece); error != 0) return error;
    }
    return 0;
  });
}

std::optional<SaveFailure> AtomicSave::StageStream(const std::string& name, const Writer& write) {
  return StageStreamAt({folder_, name}, write);
}

std::optional<SaveFailure> AtomicSave::StageStreamAt(const Place& place, const Writer& write) {
  const int folder = OpenFolder(place.folder);
  if (folder < 0) return Failure(place.folder, place.name, errno);
  // One name once: a second file under it would replace the first.
  for (const StagedFile& staged : staged_) {
    if (staged.folder == static_cast<size_t>(folder) && staged.name == place.name) {
      return Failure(place.folder, place.name, EEXIST);
    }
  }
  std::string temporary;
  const int fd = CreateUniqueFile(folders_[static_cast<size_t>(folder)].fd, "." + place.name + ".",
                                  ".part", temporary);
  if (fd < 0) return Failure(place.folder, place.name, errno);
  staged_.push_back({static_cast<size_t>(folder), place.name, temporary});
  int error = write(fd);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // close() reports what a network file system defers to it.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return Failure(place.folder, place.name, error);
  return std::nullopt;
}

int AtomicSave::TakeOverMode(const StagedFile& file, const struct stat& old_file) {
  const int folder_fd = folders_[file.folder].fd;
  // The owner first: a change of owner clears the set-user-ID and set-group-ID bits. Only root
  // may give a file away: otherwise the new file stays the process's own.
  if (::fchownat(folder_fd, file.temporary.c_str(), old_file.st_uid, old_file.st_gid,
                 AT_SYMLINK_NOFOLLOW) != 0) {
    errno = 0;
  }
  // A private file must not come back readable by all: a mode that cannot be kept fails.
  if (calls_.change_mode(folder_fd, file.temporary.c_str(), old_file.st_mode & 07777) != 0) {
    return errno;
  }
  return 0;
}

// A second link where the file system makes one, otherwise the file itself moved aside (FAT
// and exFAT have no links; protected links refuse another user's file).
int AtomicSave::KeepOldFile(const StagedFile& file, const std::string& companion) {
  const int folder_fd = folders_[file.folder].fd;
  if (calls_.link(folder_fd, file.name.c_str(), companion.c_str()) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  return calls_.rename_to_free_name(folder_fd, file.name.c_str(), companion.c_str()) == 0 ? 0
                                                                                          : errno;
}

std::optional<SaveFailure> AtomicSave::Publish() {
  if (staged_.empty()) return std::nullopt;
  // Every folder's lock, in the order of the folders' identities, so that two saves into the
  // same folders never wait for each other.
  std::vector<size_t> order(folders_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const FolderIdentity& x = folders_[a].identity;
    const FolderIdentity& y = folders_[b].identity;
    return std::tie(x.device, x.inode) < std::tie(y.device, y.inode);
  });
  std::vector<std::unique_ptr<FolderLock>> locks;
  notes_.clear();
  for (const size_t i : order) {
    locks.push_back(std::make_unique<FolderLock>(folders_[i].fd));
    const std::vector<MendNote> mended = MendInterruptedSaves(folders_[i].fd, calls_);
    notes_.insert(notes_.end(), mended.begin(), mended.end());
  }

  // One token names the records and every companion of this save. No other save of this
  // program holds the locks, so a free token stays free unless another program takes the name.
  std::string token;
  for (int attempt = 0; attempt < 100 && token.empty(); ++attempt) {
    token = NewSaveToken();
    bool taken = false;
    for (const Folder& folder : folders_) {
      taken = taken || IdentityAt(folder.fd, RecordName(token)).has_value();
    }
    for (const auto& file : staged_) {
      taken = taken || IdentityAt(folders_[file.folder].fd, CompanionName(file.name, token));
    }
    if (taken) token.clear();
  }

  auto fail = [&](size_t file, int error) {
    const SaveFailure failure = Failure(staged_[file], error);
    // Back to the old files, by the same steps that mend a killed save. Whatever cannot be put
    // back is told, as the next save would tell it.
    for (size_t i = 0; i < folders_.size(); ++i) {
      Folder& folder = folders_[i];
      if (!folder.recorded) continue;
      const MendNote note = MendSave(folder.fd, RecordName(token), folder.record, calls_);
      if (note.outcome == MendNote::Outcome::kLeftAlone ||
          note.outcome == MendNote::Outcome::kCopiesLeft) {
        notes_.push_back(note);
      }
      std::erase_if(staged_, [i](const StagedFile& staged) { return staged.folder == i; });
    }
    RemoveStaged();
    RemoveMadeFolders();
    return failure;
  };
  if (token.empty()) return fail(0, EEXIST);
  for (Folder& folder : folders_) folder.record = SaveRecord{token, {}};
  for (size_t i = 0; i < staged_.size(); ++i) {
    const StagedFile& file = staged_[i];
    Folder& folder = folders_[file.folder];
    RecordedFile entry{file.name, file.temporary, {}, std::nullopt};
    struct stat old_file {};
    if (::fstatat(folder.fd, file.name.c_str(), &old_file, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISDIR(old_file.st_mode)) return fail(i, EISDIR);
      // In a folder with the sticky bit (/tmp, a shared folder), only the owner of a file or of
      // the folder may replace it: refused before anything is linked or moved, so that no
      // hidden name of another user's file is left that this user could not remove.
      if (!MayReplace(folder.fd, old_file)) return fail(i, EPERM);
      if (S_ISREG(old_file.st_mode)) {
        if (const int error = TakeOverMode(file, old_file); error != 0) return fail(i, error);
      }
      entry.old_file = IdentityOf(old_file);
    } else if (errno != ENOENT) {
      return fail(i, errno);
    }
    const auto new_file = IdentityAt(folder.fd, file.temporary);
    if (!new_file) return fail(i, errno);
    entry.new_file = *new_file;
    folder.record.files.push_back(entry);
  }
  for (size_t i = 0; i < staged_.size(); ++i) {
    Folder& folder = folders_[staged_[i].folder];
    if (folder.recorded) continue;
    if (const int error = WriteRecord(folder.fd, folder.record); error != 0) return fail(i, error);
    folder.recorded = true;
  }
  for (size_t i = 0; i < staged_.size(); ++i) {
    const Folder& folder = folders_[staged_[i].folder];
    const RecordedFile& entry = *std::find_if(
        folder.record.files.begin(), folder.record.files.end(),
        [&](const RecordedFile& recorded) { return recorded.name == staged_[i].name; });
    if (!entry.old_file) continue;
    const int error = KeepOldFile(staged_[i], CompanionName(staged_[i].name, token));
    if (error != 0) return fail(i, error);
  }
  for (size_t i = 0; i < staged_.size(); ++i) {
    const int folder_fd = folders_[staged_[i].folder].fd;
    if (calls_.rename(folder_fd, staged_[i].temporary.c_str(), staged_[i].name.c_str()) != 0) {
      return fail(i, errno);
    }
  }
  for (Folder& folder : folders_) {
    // The new names on the disk; a folder that cannot be synced is no error.
    ::fsync(folder.fd);
  }
  for (Folder& folder : folders_) {
    if (!folder.recorded) continue;
    const MendNote note = FinishSave(folder.fd, RecordName(token), folder.record, calls_);
    if (note.outcome == MendNote::Outcome::kCopiesLeft) notes_.push_back(note);
    folder.recorded = false;
    folder.made.clear();
  }
  staged_.clear();
  return std::nullopt;
}

}  // namespace dc::save
