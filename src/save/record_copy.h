#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dc::save {

// Where the file system of a folder cannot keep a save's record private (FAT, exFAT and other
// mounts that show every file with the same mode and owner), anyone who may write into the
// folder could have written a record there. The save then keeps a copy of its record in the
// user's own state folder, `$XDG_STATE_HOME/decimal-cards/` (by default
// `~/.local/state/decimal-cards/`, mode 700), and the next save trusts the record in the
// folder only when it is that copy, byte for byte. A copy is named after the folder's device
// and inode, which tell the folder from any other while it stays mounted, and the record's
// token.
struct FolderIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FolderIdentity&) const = default;
};

FolderIdentity FolderIdentityOf(const struct stat& folder);

// The user's state folder for copies: $XDG_STATE_HOME/decimal-cards, or
// $HOME/.local/state/decimal-cards; nothing when neither variable names an absolute path.
std::optional<std::string> RecordCopyFolder();

// Writes the copy of a record (its text) for the folder, making the state folder (mode 700)
// when it is missing, and flushes it to the disk. 0 or an errno value: a state folder that is
// not the user's own, or that others may write into, is not used (EPERM).
int KeepRecordCopy(const FolderIdentity& folder, const std::string& token, std::string_view text);

// True when the user's state folder holds a copy of the record `token` of the folder whose
// text is `text`.
bool IsKeptCopy(const FolderIdentity& folder, const std::string& token, std::string_view text);

// Removes the copy, when there is one.
void DropRecordCopy(const FolderIdentity& folder, const std::string& token);

}  // namespace dc::save
