#include "save/save_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <set>

#include "save/record_copy.h"
#include "save/unique_file.h"

namespace dc::save {
namespace {

constexpr std::string_view kRecordPrefix = ".decimal-cards-save.";
constexpr std::string_view kHeader = "decimal-cards save record 1";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kOldSuffix = ".old";
constexpr std::string_view kPartSuffix = ".part";
// "dc" and eight random letters and digits.
constexpr std::string_view kTokenPrefix = "dc";
constexpr size_t kTokenLength = 10;
// A record names a few files: anything larger is not one.
constexpr off_t kRecordLimit = 64 * 1024;

bool IsTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsToken(std::string_view token) {
  if (token.size() != kTokenLength || !token.starts_with(kTokenPrefix)) return false;
  for (const char c : token) {
    if (!IsTokenChar(c)) return false;
  }
  return true;
}

// A name of an entry of the folder itself: no folder part, not "." or "..".
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Names go into the record as hexadecimal digits, so that any byte of a name reads back.
std::string Hex(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    out += kDigits[static_cast<unsigned char>(c) >> 4];
    out += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

std::string IdentityText(const FileIdentity& id) {
  return std::to_string(id.device) + " " + std::to_string(id.inode) + " " +
         std::to_string(id.size) + " " + std::to_string(id.owner);
}

// Splits a line at single blanks.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t blank = line.find(' ', start);
    fields.push_back(line.substr(start, blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return fields;
}

template <typename Int>
bool ReadNumber(std::string_view text, Int& value) {
  if (text.empty() || text.size() > 20) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool ReadIdentity(const std::vector<std::string_view>& fields, size_t first, FileIdentity& id) {
  return ReadNumber(fields[first], id.device) && ReadNumber(fields[first + 1], id.inode) &&
         ReadNumber(fields[first + 2], id.size) && ReadNumber(fields[first + 3], id.owner);
}

// "file <name> <temporary> <new file's identity> none" or "... old <old file's identity>".
std::optional<RecordedFile> ParseFileLine(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(line);
  if (fields.size() < 8 || fields[0] != "file") return std::nullopt;
  RecordedFile file;
  const auto name = FromHex(fields[1]);
  const auto temporary = FromHex(fields[2]);
  if (!name || !temporary || !IsPlainName(*name) || !IsPlainName(*temporary)) return std::nullopt;
  // The temporary file is one the save made for this name: `.<name>.<random>.part`.
  if (!temporary->starts_with("." + *name + ".") || !temporary->ends_with(kPartSuffix)) {
    return std::nullopt;
  }
  file.name = *name;
  file.temporary = *temporary;
  if (!ReadIdentity(fields, 3, file.new_file)) return std::nullopt;
  if (fields.size() == 8 && fields[7] == "none") return file;
  if (fields.size() != 12 || fields[7] != "old") return std::nullopt;
  FileIdentity old_file;
  if (!ReadIdentity(fields, 8, old_file)) return std::nullopt;
  file.old_file = old_file;
  return file;
}

}  // namespace

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
          static_cast<uint64_t>(st.st_size), static_cast<uint32_t>(st.st_uid)};
}

std::optional<FileIdentity> IdentityAt(int folder_fd, const std::string& name) {
  struct stat st {};
  if (::fstatat(folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return IdentityOf(st);
}

std::string NewSaveToken() {
  return std::string(kTokenPrefix) + RandomNamePart();
}

std::string RecordName(const std::string& token) {
  return std::string(kRecordPrefix) + token;
}

std::optional<std::string> TokenOfRecordName(std::string_view entry) {
  if (!entry.starts_with(kRecordPrefix)) return std::nullopt;
  entry.remove_prefix(kRecordPrefix.size());
  if (!IsToken(entry)) return std::nullopt;
  return std::string(entry);
}

std::string CompanionName(const std::string& name, const std::string& token) {
  return "." + name + "." + token + std::string(kOldSuffix);
}

std::string RecordText(const SaveRecord& record) {
  std::string text = std::string(kHeader) + "\ntoken " + record.token + "\n";
  for (const RecordedFile& file : record.files) {
    text += "file " + Hex(file.name) + " " + Hex(file.temporary) + " " +
            IdentityText(file.new_file) +
            (file.old_file ? " old " + IdentityText(*file.old_file) : std::string(" none")) + "\n";
  }
  return text + std::string(kEnd) + "\n";
}

std::optional<SaveRecord> ParseRecord(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() < 4 || lines.front() != kHeader || lines.back() != kEnd) return std::nullopt;
  if (!lines[1].starts_with("token ")) return std::nullopt;
  SaveRecord record;
  record.token = std::string(lines[1].substr(6));
  if (!IsToken(record.token)) return std::nullopt;
  std::set<std::string> names;
  for (size_t i = 2; i + 1 < lines.size(); ++i) {
    auto file = ParseFileLine(lines[i]);
    if (!file || !names.insert(file->name).second) return std::nullopt;
    record.files.push_back(std::move(*file));
  }
  return record;
}

int WriteRecord(int folder_fd, const SaveRecord& record) {
  const std::string name = RecordName(record.token);
  const std::string text = RecordText(record);
  // Created empty first: what the file system makes of its mode and owner tells whether the
  // record can keep others out. A kill before its text is written leaves a record cut short,
  // which is never taken for one.
  const int fd =
      ::openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int error = 0;
  struct stat st {};
  struct stat folder {};
  if (::fstat(fd, &st) != 0 || ::fstat(folder_fd, &folder) != 0) error = errno;
  if (error == 0 && ((st.st_mode & 077) != 0 || st.st_uid != ::geteuid())) {
    // Without its copy the next save could not tell the record from one planted by another
    // user, and would leave a killed save as it found it. The save goes on all the same: it is
    // still all or nothing; only the mending of a kill would be lost.
    KeepRecordCopy(FolderIdentityOf(folder), record.token, text);
  }
  std::string_view rest = text;
  while (!rest.empty() && error == 0) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) error = errno;
    if (written > 0) rest.remove_prefix(static_cast<size_t>(written));
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlinkat(folder_fd, name.c_str(), 0);
    DropRecordCopy(FolderIdentityOf(folder), record.token);
    return error;
  }
  // The record's name on the disk before any file is touched, where the folder can be synced.
  ::fsync(folder_fd);
  return error;
}

FoundRecord ReadRecord(int folder_fd, const std::string& entry) {
  using Kind = FoundRecord::Kind;
  const auto token = TokenOfRecordName(entry);
  if (!token) return {};
  const int fd = ::openat(folder_fd, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  struct stat folder {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fstat(folder_fd, &folder) != 0) {
    ::close(fd);
    return {};
  }
  const bool users = st.st_uid == ::geteuid();
  std::string text;
  if (st.st_size <= kRecordLimit) {
    text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (ssize_t n;
         got < text.size() && (n = ::read(fd, text.data() + got, text.size() - got)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        got = text.size();  // unreadable: more than its size, taken for no record
        break;
      }
      got += static_cast<size_t>(n);
    }
    // A file that grew while it was read is no record either.
    text.resize(got == text.size() ? 0 : got);
  }
  ::close(fd);
  const bool private_file = users && (st.st_mode & 077) == 0 && st.st_nlink == 1;
  const bool kept = IsKeptCopy(FolderIdentityOf(folder), *token, text);
  if (!users && !kept) return {};
  auto record = text.empty() ? std::nullopt : ParseRecord(text);
  if (!record) return {Kind::kCutShort, std::nullopt};
  if (record->token != *token || (!private_file && !kept)) return {Kind::kUntrusted, std::nullopt};
  return {Kind::kTrusted, std::move(record)};
}

}  // namespace dc::save
