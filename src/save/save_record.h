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
// disk. Returns 0 or an errno value; a record not wholly written is removed.
int WriteRecord(int folder_fd, const SaveRecord& record);

// The record in the entry `entry` of the folder, when it is one this program's save of the same
// user wrote: a regular file (not a link) with no other name, owned by the user who runs the
// program, readable by no one else, whole, and naming the token of its own name. Nothing for
// anything else.
std::optional<SaveRecord> ReadOwnRecord(int folder_fd, const std::string& entry);

}  // namespace dc::save
