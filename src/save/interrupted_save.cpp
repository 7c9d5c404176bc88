/*
 * Acts on the save records left in a folder. MendInterruptedSaves lists the folder for record
 * names, reads each one in sorted order, and passes trusted records to MendSave. MendSave hands
 * over to FinishSave when every recorded name already holds its new file; otherwise it turns each
 * name back to its old file, using that file's companion. FinishSave removes the companions that
 * are still the recorded old files, then the record. A record is removed only once nothing of it
 * is left, so a later run finds the same record and tries again. MendNoteText turns each outcome
 * into its user text.
 */
#include "save/interrupted_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/texts/texts.h"
#include "save/record_copy.h"

namespace dc::save {
namespace {

// A file matches only if it exists and has exactly the recorded identity.
bool Is(const std::optional<FileIdentity>& found, const FileIdentity& expected) {
  return found && *found == expected;
}

// When no identity was recorded (there was no old file), nothing matches.
bool Is(const std::optional<FileIdentity>& found, const std::optional<FileIdentity>& expected) {
  return expected && Is(found, *expected);
}

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  // For example, the names a and b give "a", "b" with their quotes.
  for (const auto& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list;
}

// The record, and then its copy in the state folder: a kill in between leaves a copy that
// names no record, which is never read.
void RemoveRecord(int folder_fd, const std::string& record_name, const SaveRecord& record,
                  const FileCalls& calls) {
  // A record that cannot be removed keeps its copy, so the next save still finds both.
  if (calls.remove(folder_fd, record_name.c_str()) != 0) return;
  struct stat folder {};
  if (::fstat(folder_fd, &folder) == 0) DropRecordCopy(FolderIdentityOf(folder), record.token);
}

}  // namespace

std::string MendNoteText(const MendNote& note) {
  const std::string names = NameList(note.names);
  switch (note.outcome) {
    case MendNote::Outcome::kFinished:
      return Text(TextId::kMendFinished, {names});
    case MendNote::Outcome::kNotStarted:
      return Text(TextId::kMendNotStarted, {names});
    case MendNote::Outcome::kPutBack:
      return Text(TextId::kMendPutBack, {names});
    case MendNote::Outcome::kCopiesLeft:
      return Text(TextId::kMendCopiesLeft, {names, note.record});
    case MendNote::Outcome::kCutShort:
      return Text(TextId::kMendCutShort, {note.record});
    case MendNote::Outcome::kUntrusted:
      return Text(TextId::kMendUntrusted, {note.record});
    case MendNote::Outcome::kLeftAlone:
      break;
  }
  return Text(TextId::kMendLeftAlone, {note.record, names});
}

MendNote FinishSave(int folder_fd, const std::string& record_name, const SaveRecord& record,
                    const FileCalls& calls) {
  MendNote note;
  note.record = record_name;
  std::vector<std::string> left;
  for (const RecordedFile& file : record.files) {
    note.names.push_back(file.name);
    const std::string companion = CompanionName(file.name, record.token);
    // Only a companion that is still the recorded old file is removed. One that is missing or was
    // replaced since is passed over and not reported.
    if (Is(IdentityAt(folder_fd, companion), file.old_file) &&
        calls.remove(folder_fd, companion.c_str()) != 0) {
      left.push_back(file.name);
    }
  }
  // The record stays while any companion is left, so a later mend sees the save as finished and
  // retries the removal.
  if (!left.empty()) {
    note.outcome = MendNote::Outcome::kCopiesLeft;
    note.names = left;
    return note;
  }
  RemoveRecord(folder_fd, record_name, record, calls);
  return note;
}

MendNote MendSave(int folder_fd, const std::string& record_name, const SaveRecord& record,
                  const FileCalls& calls) {
  bool finished = true;
  for (const RecordedFile& file : record.files) {
    // Finished only when every name holds its recorded new file. A record with no files counts as
    // finished.
    finished = finished && Is(IdentityAt(folder_fd, file.name), file.new_file);
  }
  if (finished) return FinishSave(folder_fd, record_name, record, calls);
  MendNote note;
  note.record = record_name;
  for (const RecordedFile& file : record.files) note.names.push_back(file.name);
  // Back to the old pair, file by file; the record goes last, so that a kill in between
  // leaves a state this mends again.
  std::vector<std::string> left;
  std::vector<std::string> copies_left;
  bool any_replaced = false;
  for (const RecordedFile& file : record.files) {
    const std::string companion = CompanionName(file.name, record.token);
    const auto current = IdentityAt(folder_fd, file.name);
    const bool old_kept = Is(IdentityAt(folder_fd, companion), file.old_file);
    bool done = true;
    if (Is(current, file.new_file)) {
      any_replaced = true;
      if (!file.old_file) {
        // No file had this name before the save, so putting it back means removing the new file.
        done = calls.remove(folder_fd, file.name.c_str()) == 0;
      } else {
        // The old file over the new one, in one step.
        done = old_kept && calls.rename(folder_fd, companion.c_str(), file.name.c_str()) == 0;
      }
    } else {
      // The temporary file is removed only while it is still the recorded new file.
      if (Is(IdentityAt(folder_fd, file.temporary), file.new_file)) {
        calls.remove(folder_fd, file.temporary.c_str());
      }
      if (old_kept && Is(current, file.old_file)) {
        // A second link: the file has its name.
        if (calls.remove(folder_fd, companion.c_str()) != 0) copies_left.push_back(file.name);
      } else if (old_kept && !current) {
        // The old file was moved aside, not linked, and the name is now empty. It is moved back
        // without replacing anything that appeared there meanwhile.
        done = calls.rename_to_free_name(folder_fd, companion.c_str(), file.name.c_str()) == 0;
      } else if (old_kept) {
        done = false;  // another file has taken the name since: neither is touched
      }
    }
    if (!done) left.push_back(file.name);
  }
  // kPutBack when at least one name held its new file and was turned back; kNotStarted when no
  // rename had yet happened.
  note.outcome = any_replaced ? MendNote::Outcome::kPutBack : MendNote::Outcome::kNotStarted;
  // Names that could not be restored take precedence over leftover companions. The record stays so
  // that a later save tries again.
  if (!left.empty()) {
    note.outcome = MendNote::Outcome::kLeftAlone;
    note.names = left;
    return note;
  }
  if (!copies_left.empty()) {
    note.outcome = MendNote::Outcome::kCopiesLeft;
    note.names = copies_left;
    return note;
  }
  RemoveRecord(folder_fd, record_name, record, calls);
  return note;
}

std::vector<MendNote> MendInterruptedSaves(int folder_fd, const FileCalls& calls) {
  std::vector<std::string> records;
  // The folder is reopened through "." so that the listing has a descriptor of its own, which
  // fdopendir takes over and closedir closes.
  const int listing_fd = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing_fd < 0) return {};
  DIR* listing = ::fdopendir(listing_fd);
  if (listing == nullptr) {
    ::close(listing_fd);
    return {};
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (TokenOfRecordName(entry->d_name)) records.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  // Sorting makes the mending order fixed, whatever order readdir returns.
  std::sort(records.begin(), records.end());

  std::vector<MendNote> notes;
  for (const std::string& name : records) {
    const FoundRecord found = ReadRecord(folder_fd, name);
    switch (found.kind) {
      case FoundRecord::Kind::kTrusted:
        notes.push_back(MendSave(folder_fd, name, *found.record, calls));
        break;
      case FoundRecord::Kind::kCutShort:
        // Records that are cut short or untrusted are only reported, never acted on. Foreign
        // records are skipped silently.
        notes.push_back({MendNote::Outcome::kCutShort, name, {}});
        break;
      case FoundRecord::Kind::kUntrusted:
        notes.push_back({MendNote::Outcome::kUntrusted, name, {}});
        break;
      case FoundRecord::Kind::kForeign:
        break;
    }
  }
  return notes;
}

}  // namespace dc::save
