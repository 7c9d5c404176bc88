#include "cli/interrupted_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string_view>

namespace dc::cli {
namespace {

constexpr std::string_view kOldSuffix = ".old";
constexpr std::string_view kNoneSuffix = ".none";
// "dc" and eight random letters and digits: no date or counter of another program's backups
// (".notes.20240101.old") takes that form.
constexpr std::string_view kTokenPrefix = "dc";
constexpr size_t kTokenLength = 10;

struct Companion {
  std::string name;       // the file it stands beside
  std::string companion;  // its own name
  bool had_old_file;
};

bool IsTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The companion named `entry` and its save's token; nothing for any other name.
std::optional<std::pair<std::string, Companion>> ParseCompanion(std::string_view entry) {
  Companion companion{"", std::string(entry), true};
  if (entry.ends_with(kOldSuffix)) {
    entry.remove_suffix(kOldSuffix.size());
  } else if (entry.ends_with(kNoneSuffix)) {
    entry.remove_suffix(kNoneSuffix.size());
    companion.had_old_file = false;
  } else {
    return std::nullopt;
  }
  if (!entry.starts_with('.') || entry.size() < kTokenLength + 3) return std::nullopt;
  const std::string_view token = entry.substr(entry.size() - kTokenLength);
  if (!token.starts_with(kTokenPrefix)) return std::nullopt;
  for (const char c : token) {
    if (!IsTokenChar(c)) return std::nullopt;
  }
  entry.remove_suffix(kTokenLength);
  if (!entry.ends_with('.')) return std::nullopt;
  entry.remove_suffix(1);
  entry.remove_prefix(1);
  if (entry.empty() || entry == "." || entry == "..") return std::nullopt;
  companion.name = std::string(entry);
  return std::make_pair(std::string(token), companion);
}

std::optional<struct stat> StatOf(int folder_fd, const std::string& name) {
  struct stat st {};
  if (::fstatat(folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return st;
}

// True when the save had put its new file under the companion's name.
bool Replaced(int folder_fd, const Companion& c) {
  const auto current = StatOf(folder_fd, c.name);
  if (!current) return false;
  if (!c.had_old_file) return true;
  const auto old_file = StatOf(folder_fd, c.companion);
  return !old_file || old_file->st_dev != current->st_dev || old_file->st_ino != current->st_ino;
}

std::string NameList(const std::vector<Companion>& companions) {
  std::string list;
  for (const auto& c : companions) list += (list.empty() ? "'" : ", '") + c.name + "'";
  return list;
}

}  // namespace

std::string NewSaveToken(const std::string& random_part) {
  return std::string(kTokenPrefix) + random_part;
}

std::string CompanionName(const std::string& name, const std::string& token, bool had_old_file) {
  return "." + name + "." + token + std::string(had_old_file ? kOldSuffix : kNoneSuffix);
}

std::vector<std::string> MendInterruptedSaves(int folder_fd) {
  std::map<std::string, std::vector<Companion>> saves;
  const int listing_fd = ::dup(folder_fd);
  if (listing_fd < 0) return {};
  DIR* listing = ::fdopendir(listing_fd);
  if (listing == nullptr) {
    ::close(listing_fd);
    return {};
  }
  while (const dirent* entry = ::readdir(listing)) {
    auto parsed = ParseCompanion(entry->d_name);
    if (!parsed) continue;
    // Only a file or a link is one; a folder of that name is not this program's.
    const auto st = StatOf(folder_fd, parsed->second.companion);
    if (!st || S_ISDIR(st->st_mode)) continue;
    saves[parsed->first].push_back(std::move(parsed->second));
  }
  ::closedir(listing);

  std::vector<std::string> notes;
  for (const auto& [token, companions] : saves) {
    std::vector<const Companion*> replaced;
    for (const auto& c : companions) {
      if (Replaced(folder_fd, c)) replaced.push_back(&c);
    }
    if (replaced.size() == companions.size()) {
      for (const auto& c : companions) ::unlinkat(folder_fd, c.companion.c_str(), 0);
      notes.push_back("an interrupted save had put all of " + NameList(companions) +
                      " in place; removed the hidden copies it left");
      continue;
    }
    // The new files go first, while the companions of the rest still mark the save as
    // unfinished, so that a kill in between leaves a state this mends again.
    for (const Companion* c : replaced) {
      if (c->had_old_file) {
        ::renameat(folder_fd, c->companion.c_str(), folder_fd, c->name.c_str());
      } else {
        ::unlinkat(folder_fd, c->name.c_str(), 0);
        ::unlinkat(folder_fd, c->companion.c_str(), 0);
      }
    }
    for (const auto& c : companions) {
      if (!StatOf(folder_fd, c.companion)) continue;
      if (c.had_old_file && !StatOf(folder_fd, c.name)) {
        ::renameat(folder_fd, c.companion.c_str(), folder_fd, c.name.c_str());
      } else {
        ::unlinkat(folder_fd, c.companion.c_str(), 0);
      }
    }
    notes.push_back(replaced.empty()
                        ? "an interrupted save had not yet replaced " + NameList(companions) +
                              "; the old files stay, its hidden copies are removed"
                        : "an interrupted save had left " + NameList(companions) +
                              " half replaced; put the old files back");
  }
  return notes;
}

}  // namespace dc::cli
