#pragma once

#include <string>
#include <vector>

#include "save/file_calls.h"
#include "save/save_record.h"

namespace dc::save {

// What became of a save that was stopped half-way, by a kill or by a failure of its own.
struct MendNote {
  enum class Outcome {
    kFinished,    // all of its new files were in place: its hidden copies are removed
    kNotStarted,  // none was: the old files stay, its temporary files are removed
    kPutBack,     // some were: the old files are put back
    kLeftAlone,   // its files are no longer as it recorded them: nothing is touched
    kCopiesLeft,  // its new files are in place, but hidden copies could not be removed: the
                  // record stays, so that the next save removes them
    kCutShort,    // its record is cut short: it changed no name; nothing is touched
    kUntrusted,   // its record is the user's but could have been written by another: nothing
                  // is touched
  };
  Outcome outcome = Outcome::kFinished;
  std::string record;  // the name of its record
  // The names it was saving (kLeftAlone: those not as recorded; kCopiesLeft: those whose
  // hidden copies are left; kCutShort, kUntrusted: none).
  std::vector<std::string> names;
};

// The note in Russian, on one line.
std::string MendNoteText(const MendNote& note);

// Brings the folder open as `folder_fd` back from the save of `record`: when every new file is
// in place, removes the hidden copies of the old ones; otherwise puts every old file back under
// its name and removes the new files and temporary files. A file is moved or removed only when
// it is the very file the record names (device, inode, size, owner); anything else found under
// a recorded name is left alone, and so is the record then. The record goes last, so that a
// kill in between leaves a state this mends again.
MendNote MendSave(int folder_fd, const std::string& record_name, const SaveRecord& record,
                  const FileCalls& calls = {});

// Ends the save of `record` once every new file is in place: removes the hidden copies of the
// old files (each only when it is the very file recorded), then the record and its copy in the
// state folder. When a hidden copy cannot be removed, the record stays, so that the next save
// finds the copy and tries again; the note then says kCopiesLeft.
MendNote FinishSave(int folder_fd, const std::string& record_name, const SaveRecord& record,
                    const FileCalls& calls = {});

// Finds the records that killed saves left in the folder and mends each save (MendSave). Any
// file that is not such a record is left alone, whatever its name. Returns one note for each
// save found, and one for each record of the user's that cannot be trusted or is cut short
// (left as it is). The caller holds the folder's save lock.
std::vector<MendNote> MendInterruptedSaves(int folder_fd, const FileCalls& calls = {});

}  // namespace dc::save
