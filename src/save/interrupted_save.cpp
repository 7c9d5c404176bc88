#include "save/interrupted_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/texts/texts.h"

namespace dc::save {
namespace {

bool Is(const std::optional<FileIdentity>& found, const FileIdentity& expected) {
  return found && *found == expected;
}

bool Is(const std::optional<FileIdentity>& found, const std::optional<FileIdentity>& expected) {
  return expected && Is(found, *expected);
}

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list;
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
    case MendNote::Outcome::kLeftAlone:
      break;
  }
  return Text(TextId::kMendLeftAlone, {note.record, names});
}

void FinishSave(int folder_fd, const std::string& record_name, const SaveRecord& record,
                const FileCalls& calls) {
  for (const RecordedFile& file : record.files) {
    const std::string companion = CompanionName(file.name, record.token);
    if (Is(IdentityAt(folder_fd, companion), file.old_file)) {
      calls.remove(folder_fd, companion.c_str());
    }
  }
  calls.remove(folder_fd, record_name.c_str());
}

MendNote MendSave(int folder_fd, const std::string& record_name, const SaveRecord& record,
                  const FileCalls& calls) {
  MendNote note;
  note.record = record_name;
  bool finished = true;
  for (const RecordedFile& file : record.files) {
    note.names.push_back(file.name);
    finished = finished && Is(IdentityAt(folder_fd, file.name), file.new_file);
  }
  if (finished) {
    FinishSave(folder_fd, record_name, record, calls);
    return note;
  }
  // Back to the old pair, file by file; the record goes last, so that a kill in between
  // leaves a state this mends again.
  std::vector<std::string> left;
  bool any_replaced = false;
  for (const RecordedFile& file : record.files) {
    const std::string companion = CompanionName(file.name, record.token);
    const auto current = IdentityAt(folder_fd, file.name);
    const bool old_kept = Is(IdentityAt(folder_fd, companion), file.old_file);
    bool done = true;
    if (Is(current, file.new_file)) {
      any_replaced = true;
      if (!file.old_file) {
        done = calls.remove(folder_fd, file.name.c_str()) == 0;
      } else {
        // The old file over the new one, in one step.
        done = old_kept && calls.rename(folder_fd, companion.c_str(), file.name.c_str()) == 0;
      }
    } else {
      if (Is(IdentityAt(folder_fd, file.temporary), file.new_file)) {
        calls.remove(folder_fd, file.temporary.c_str());
      }
      if (old_kept && Is(current, file.old_file)) {
        calls.remove(folder_fd, companion.c_str());  // a second link: the file has its name
      } else if (old_kept && !current) {
        done = calls.rename_to_free_name(folder_fd, companion.c_str(), file.name.c_str()) == 0;
      } else if (old_kept) {
        done = false;  // another file has taken the name since: neither is touched
      }
    }
    if (!done) left.push_back(file.name);
  }
  note.outcome = any_replaced ? MendNote::Outcome::kPutBack : MendNote::Outcome::kNotStarted;
  if (!left.empty()) {
    note.outcome = MendNote::Outcome::kLeftAlone;
    note.names = left;
    return note;
  }
  calls.remove(folder_fd, record_name.c_str());
  return note;
}

std::vector<MendNote> MendInterruptedSaves(int folder_fd, const FileCalls& calls) {
  std::vector<std::string> records;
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

  std::vector<MendNote> notes;
  for (const std::string& name : records) {
    if (const auto record = ReadOwnRecord(folder_fd, name)) {
      notes.push_back(MendSave(folder_fd, name, *record, calls));
    }
  }
  return notes;
}

}  // namespace dc::save
