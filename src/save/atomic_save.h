#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/file_calls.h"
#include "save/interrupted_save.h"
#include "save/record_copy.h"
#include "save/save_failure.h"

namespace dc::save {

// Writes `bytes` whole to the descriptor, going on after a short write, so that the call that
// fails tells why (a full disk). Returns 0 or an errno value.
int WriteAll(int fd, std::string_view bytes);

// Saves several files all or nothing. Each file is first written to a temporary file of its
// own beside its final name (`.<name>.<random>.part`), created exclusively and never through
// a link, and flushed to the disk; only when every one is complete are they renamed into
// place. A failure at any step leaves the folders as they were: the old files under their
// names, and nothing this save created. A new file takes over the permission bits (and, where
// the process may, the owner) of the file it replaces.
//
// The files usually go into one folder, the save's own. They may go into several (a pair whose
// two names the user chose in two folders): each folder then gets its own record and hidden
// copies, and a failure puts every folder back. A kill, though, is mended folder by folder by
// the next save into each, so a save killed between its renames in two folders may leave the
// new file in one and the old file in the other; in one folder it never does.
//
// A missing folder is made, with its parents, by the first file staged into it (unless
// MakeMissingFolders(false)), and removed again when the save does not publish. Saves by this
// program publish one at a time into any one folder, under a lock on the folder itself (no
// lock file).
class AtomicSave {
 public:
  explicit AtomicSave(std::string folder = {}, FileCalls calls = {});
  ~AtomicSave();  // removes whatever this save created and did not publish
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;

  // Where a file of the save goes: a folder, and a file name without folder.
  struct Place {
    std::string folder;
    std::string name;
  };

  // Whether a folder that is missing is made (the default) or is a failure (ENOENT).
  void MakeMissingFolders(bool make) { make_folders_ = make; }

  // The path of `name` in the save's folder, as error texts and listings show it.
  std::string PathOf(const std::string& name) const;

  // Writes the pieces of `contents`, in order, to a new temporary file for `name` (a file name
  // without folder) in the save's folder, or for `place`.
  std::optional<SaveFailure> Stage(const std::string& name,
                                   const std::vector<std::string_view>& contents);
  std::optional<SaveFailure> StageAt(const Place& place,
                                     const std::vector<std::string_view>& contents);

  // Given the descriptor of the temporary file (open for writing), writes the file's contents
  // into it and returns 0, or an errno value: ECANCELED when the user stopped it.
  using Writer = std::function<int(int fd)>;
  // Streams a file too large to hold in memory into a new temporary file for `name`, or for
  // `place`.
  std::optional<SaveFailure> StageStream(const std::string& name, const Writer& write);
  std::optional<SaveFailure> StageStreamAt(const Place& place, const Writer& write);

  // Renames every staged file to its name. Before that it mends what an earlier save into
  // each folder left when it was killed half-way.
  std::optional<SaveFailure> Publish();

  // What Publish found and mended of earlier saves, what it could not mend, and hidden copies
  // of this save's old files that it could not remove (the next save removes them).
  const std::vector<MendNote>& Notes() const { return notes_; }

 private:
  struct Folder {
    std::string path;
    int fd = -1;
    FolderIdentity identity;
    std::vector<std::string> made;  // folders made for it, deepest last
    SaveRecord record;              // the files of this save in the folder
    bool recorded = false;          // its record is written
  };
  struct StagedFile {
    size_t folder = 0;
    std::string name;
    std::string temporary;
  };

  SaveFailure Failure(const std::string& folder, const std::string& name, int error) const;
  SaveFailure Failure(const StagedFile& file, int error) const;
  // The index of the folder in folders_, opened (and made with its missing parents, when
  // allowed) the first time; -1 with errno set when it cannot be.
  int OpenFolder(const std::string& path);
  void RemoveStaged();
  void RemoveMadeFolders();
  // Gives the temporary file the mode and owner of the old file. 0 or errno.
  int TakeOverMode(const StagedFile& file, const struct stat& old_file);
  // Keeps the old file of `file.name` under its companion name. 0 or errno.
  int KeepOldFile(const StagedFile& file, const std::string& companion);

  std::string folder_;
  FileCalls calls_;
  bool make_folders_ = true;
  std::vector<Folder> folders_;
  std::vector<StagedFile> staged_;
  std::vector<MendNote> notes_;
};

}  // namespace dc::save
