#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/file_calls.h"
#include "save/interrupted_save.h"
#include "save/save_failure.h"

namespace dc::save {

// Writes `bytes` whole to the descriptor, going on after a short write, so that the call that
// fails tells why (a full disk). Returns 0 or an errno value.
int WriteAll(int fd, std::string_view bytes);

// Saves several files into one folder all or nothing. Each file is first written to a
// temporary file of its own beside its final name (`.<name>.<random>.part`), created
// exclusively and never through a link, and flushed to the disk; only when every one is
// complete are they renamed into place. A failure at any step leaves the folder as it was: the
// old files under their names, and nothing this save created. A new file takes over the
// permission bits (and, where the process may, the owner) of the file it replaces.
//
// A missing folder is made, with its parents, by the first file staged, and removed again
// when the save does not publish. Saves into one folder by this program publish one at a
// time, under a lock on the folder itself (no lock file).
class AtomicSave {
 public:
  explicit AtomicSave(std::string folder, FileCalls calls = {});
  ~AtomicSave();  // removes whatever this save created and did not publish
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;

  // The path of `name` in the folder, as error texts and listings show it.
  std::string PathOf(const std::string& name) const;

  // Writes the pieces of `contents`, in order, to a new temporary file for `name` (a file name
  // without folder).
  std::optional<SaveFailure> Stage(const std::string& name,
                                   const std::vector<std::string_view>& contents);

  // Given the descriptor of the temporary file (open for writing), writes the file's contents
  // into it and returns 0, or an errno value: ECANCELED when the user stopped it.
  using Writer = std::function<int(int fd)>;
  // Streams a file too large to hold in memory into a new temporary file for `name`.
  std::optional<SaveFailure> StageStream(const std::string& name, const Writer& write);

  // Renames every staged file to its name. Before that it mends what an earlier save into the
  // folder left when it was killed half-way.
  std::optional<SaveFailure> Publish();

  // What Publish found and mended of earlier saves.
  const std::vector<MendNote>& Notes() const { return notes_; }

 private:
  struct StagedFile {
    std::string name;
    std::string temporary;
  };

  SaveFailure Failure(const std::string& name, int error) const;
  // Opens the folder, making it (and its missing parents) when it is not there. 0 or errno.
  int OpenFolder();
  void RemoveStaged();
  void RemoveMadeFolders();
  // Gives the temporary file the mode and owner of the old file. 0 or errno.
  int TakeOverMode(const StagedFile& file, const struct stat& old_file);
  // Keeps the old file of `file.name` under its companion name. 0 or errno.
  int KeepOldFile(const std::string& name, const std::string& companion);

  std::string folder_;
  FileCalls calls_;
  int folder_fd_ = -1;
  std::vector<std::string> made_folders_;  // deepest last
  std::vector<StagedFile> staged_;
  std::vector<MendNote> notes_;
};

}  // namespace dc::save
