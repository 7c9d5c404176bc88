#include "shell/settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <string>
#include <vector>

#include "shell/profile_text.h"

namespace dc::shell {
namespace {

constexpr std::string_view kActionSection = "TypPrimer";
constexpr std::string_view kActionKey = "TPrimer";
constexpr std::string_view kBegSection = "BegNumber";
constexpr std::string_view kBegKey = "BNumber";
constexpr std::string_view kEndSection = "EndNumber";
constexpr std::string_view kEndKey = "ENumber";
constexpr std::string_view kLevelSection = "TypNumber";
constexpr std::string_view kLevelKey = "TNumber";

// The settings file's folder, locked while a process replaces the file or removes what a
// killed replacement left, so that one never takes the other's temporary file for a leftover.
// The lock is taken on the folder itself: no lock file.
class SettingsFolderLock {
 public:
  explicit SettingsFolderLock(const QString& folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~SettingsFolderLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
  SettingsFolderLock(const SettingsFolderLock&) = delete;
  SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The temporary file Qt writes the new settings into before it takes the settings file's name:
// that name, a dot, and six letters or digits.
bool IsTemporaryName(std::string_view entry, std::string_view settings_name) {
  constexpr size_t kRandomLength = 6;
  if (entry.size() != settings_name.size() + 1 + kRandomLength ||
      !entry.starts_with(settings_name) || entry[settings_name.size()] != '.') {
    return false;
  }
  for (const char c : entry.substr(settings_name.size() + 1)) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ReadInteger(const ProfileText& profile, std::string_view section, std::string_view key,
                int default_value) {
  const auto text = profile.Read(section, key);
  if (!text) return default_value;
  return ParseProfileInteger(*text).value_or(default_value);
}

enum class FileState { kMissing, kUnreadable, kRead };

// Reads the settings file into `bytes`. Only a regular file of at most kSettingsFileLimit
// bytes is read: it is opened without waiting (a FIFO would wait for a writer for ever) and
// checked before a byte is read (a link to a device such as /dev/zero never ends).
FileState ReadSettingsFile(const QString& path, std::string& bytes) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileState::kMissing : FileState::kUnreadable;
  struct stat st {};
  FileState state = FileState::kUnreadable;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<uint64_t>(st.st_size) <= kSettingsFileLimit) {
    // Room for one byte more than the file holds tells a file that grew since.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t size = 0;
    state = FileState::kRead;
    while (size <= kSettingsFileLimit) {
      if (size == bytes.size()) bytes.resize(kSettingsFileLimit + 1);
      const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) state = FileState::kUnreadable;
      if (n <= 0) break;
      size += static_cast<size_t>(n);
    }
    if (size > kSettingsFileLimit) state = FileState::kUnreadable;
    bytes.resize(state == FileState::kRead ? size : 0);
  }
  ::close(fd);
  return state;
}

}  // namespace

std::optional<int32_t> ParseProfileInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit =
        hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (magnitude > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    // A hexadecimal value is a 32-bit pattern: $FFFFFFFF is -1.
    const auto pattern = static_cast<uint32_t>(negative ? 0u - magnitude : magnitude);
    return static_cast<int32_t>(pattern);
  }
  if (negative) {
    if (magnitude > 2147483648ull) return std::nullopt;
    return static_cast<int32_t>(-static_cast<int64_t>(magnitude));
  }
  if (magnitude > 2147483647ull) return std::nullopt;
  return static_cast<int32_t>(magnitude);
}

std::optional<std::string> ReadProfileString(std::string_view ini, std::string_view section,
                                             std::string_view key) {
  const auto value = ProfileText(ini).Read(section, key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

int ReadProfileInteger(std::string_view ini, std::string_view section, std::string_view key,
                       int default_value) {
  return ReadInteger(ProfileText(ini), section, key, default_value);
}

std::string WriteProfileString(std::string_view ini, std::string_view section, std::string_view key,
                               std::string_view value) {
  ProfileText profile(ini);
  profile.Write(section, key, value);
  return profile.Text();
}

Settings ReadSettings(std::string_view ini) {
  const ProfileText profile(ini);
  Settings settings;
  settings.ActionType = ReadInteger(profile, kActionSection, kActionKey, 1);
  settings.EndNumber = ReadInteger(profile, kEndSection, kEndKey, 1);
  settings.BegNumber = ReadInteger(profile, kBegSection, kBegKey, 1);
  settings.Level = ReadInteger(profile, kLevelSection, kLevelKey, 1);
  return settings;
}

std::string WriteSettings(std::string_view ini, const Settings& settings) {
  ProfileText profile(ini);
  profile.Write(kActionSection, kActionKey, std::to_string(settings.ActionType));
  profile.Write(kBegSection, kBegKey, std::to_string(settings.BegNumber));
  profile.Write(kEndSection, kEndKey, std::to_string(settings.EndNumber));
  profile.Write(kLevelSection, kLevelKey, std::to_string(settings.Level));
  return profile.Text();
}

QString SettingsFilePath() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (name.isEmpty()) name = QStringLiteral("decimal-cards");
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(folder).filePath(name + QStringLiteral(".INI"));
}

Settings LoadSettings(const QString& path) {
  std::string bytes;
  if (ReadSettingsFile(path, bytes) != FileState::kRead) return Settings{};
  return ReadSettings(bytes);
}

void SaveSettings(const QString& path, const Settings& settings) {
  std::string old_text;
  // A file that is there but cannot be read is not ours to overwrite.
  if (ReadSettingsFile(path, old_text) == FileState::kUnreadable) return;
  std::string text = WriteSettings(old_text, settings);
  old_text = std::string();
  ReplaceSettingsText(path, text);
}

std::optional<std::string> ReadSettingsText(const QString& path) {
  std::string bytes;
  if (ReadSettingsFile(path, bytes) == FileState::kUnreadable) return std::nullopt;
  return bytes;
}

void RemoveSettingsLeftovers(const QString& path) {
  const QFileInfo settings(path);
  const SettingsFolderLock lock(settings.absolutePath());
  if (lock.fd() < 0) return;
  const int listing_fd = ::openat(lock.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing_fd < 0) return;
  DIR* listing = ::fdopendir(listing_fd);
  if (listing == nullptr) {
    ::close(listing_fd);
    return;
  }
  const QByteArray name = QFile::encodeName(settings.fileName());
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing)) {
    if (IsTemporaryName(entry->d_name, std::string_view(name.constData(), name.size()))) {
      leftovers.emplace_back(entry->d_name);
    }
  }
  ::closedir(listing);
  // Only the user's own regular files: never a link, nor another user's file.
  for (const std::string& leftover : leftovers) {
    struct stat st {};
    if (::fstatat(lock.fd(), leftover.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
      ::unlinkat(lock.fd(), leftover.c_str(), 0);
    }
  }
}

void ReplaceSettingsText(const QString& path, std::string_view text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const SettingsFolderLock lock(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows up at once.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    file.cancelWriting();
  }
  file.commit();
}

}  // namespace dc::shell
