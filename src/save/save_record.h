#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dc::save {

// What tells one file in a folder from another while a save runs: its device and inode (which
// a rename or a second link keep), its size and its owner.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  uint32_t owner = 0;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& st);
// The entry `name` of the folder open as `folder_fd` (a link itself, not what it points to).
std::optional<FileIdentity> IdentityAt(int folder_fd, const std::string& name);

// One file of a save: the name it is saved under, the temporary file that holds it until then,
// and the file it replaces.
struct RecordedFile {
  std::string name;
  std::string temporary;
  FileIdentity new_file;
  std::optional<FileIdentity> old_file;  // none: the name had no file
};

// Before a save renames anything, it writes down what it is about to do: the files, and the
// random token in the names of the hidden copies it keeps of the old files
// (`.<name>.<token>.old`). The record is a file of its own in the folder,
// `.decimal-cards-save.<token>`, private to its owner and flushed to the disk before the first
// change. Only a save that was killed half-way leaves it behind, and it is all the next save
// trusts when it mends one: no other file is taken for a save's leftover by its name.
struct SaveRecord {
  std::string token;
  std::vector<RecordedFile> files;
};

// "dc" and eight random letters and digits.
std::string NewSaveToken();
std::string RecordName(const std::string& token);
// The token of a record's name; nothing for any other name.
std::optional<std::string> TokenOfRecordName(std::string_view entry);
// `.<name>.<token>.old`: the old file of `name` while the save runs.
std::string CompanionName(const std::string& name, const std::string& token);

std::string RecordText(const SaveRecord& record);
// The record a text holds, when it is whole and well formed; nothing otherwise.
std::optional<SaveRecord> ParseRecord(std::string_view text);

// Creates the record's file exclusively in the folder and flushes it, with the folder, to the
// disk. Where the file system shows the new record as readable by others or as another user's
// (FAT, exFAT), a copy of it is first kept in the user's state folder (record_copy.h), so that
// the next save can still tell it for the user's own. Returns 0 or an errno value; a record not
// wholly written is removed.
int WriteRecord(int folder_fd, const SaveRecord& record);

// What an entry under a record's name turned out to be.
struct FoundRecord {
  enum class Kind {
    // A record this user's save wrote, whole: a regular file (not a link), and either private
    // (owned by the user, readable by no one else, with no other name) or the very copy kept in
    // the user's state folder, and naming the token of its own name. `record` holds it.
    kTrusted,
    // Not this user's: another user's file, a link, a folder, a file that cannot be read.
    kForeign,
    // This user's, but empty, cut short or not a record: written by a save killed before it
    // changed any name, or not a save's at all.
    kCutShort,
    // This user's and whole, but neither private nor kept in the state folder: someone else may
    // have written it, so nothing is done by it.
    kUntrusted,
  };
  Kind kind = Kind::kForeign;
  std::optional<SaveRecord> record;
};

// Reads the entry `entry` of the folder open as `folder_fd`, which has a record's name.
FoundRecord ReadRecord(int folder_fd, const std::string& entry);

}  // namespace dc::save
