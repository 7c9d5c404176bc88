#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dc::cli {

// Saves several files into one folder all or nothing. Each file is first written to a
// temporary file of its own beside its final name; only when every one is complete are they
// renamed into place. A failure at any step leaves the folder as it was: the old files under
// their names, and nothing this save created. A new file takes over the permission bits (and,
// where the process may, the owner) of the file it replaces.
class AtomicSave {
 public:
  // Makes a second name `link_name` for the file `name` in the folder open as `folder_fd`, as
  // linkat() does: 0, or -1 with errno set.
  using LinkCall = int (*)(int folder_fd, const char* name, const char* link_name);
  static int SystemLink(int folder_fd, const char* name, const char* link_name);

  // `link` stands in for the system's links, for file systems that refuse them.
  explicit AtomicSave(std::string folder, LinkCall link = SystemLink);
  ~AtomicSave();  // removes whatever this save created and did not publish
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;

  // The path of `name` in the folder, as error texts and listings show it.
  std::string PathOf(const std::string& name) const;

  // Writes the pieces of `contents`, in order, to a new temporary file for `name` (a file name
  // without folder). Returns an error text, empty on success.
  std::string Stage(const std::string& name, const std::vector<std::string_view>& contents);

  // Renames every staged file to its name. Returns an error text, empty on success. Before
  // that it mends what an earlier save into the folder left when it was killed half-way.
  std::string Publish();

  // What Publish found and mended of earlier saves, one line each.
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  struct StagedFile {
    std::string name;
    std::string temporary;
  };
  // How the old file of a staged name is kept until every new file is in place.
  enum class Kept { kNoOldFile, kLinked, kMovedAside };
  struct Replaced {
    Kept kept = Kept::kNoOldFile;
    std::string companion;  // the hidden name that keeps or marks it; empty: none made
  };

  std::string Failure(const std::string& name, int error) const;
  void RemoveStaged();
  int KeepOldFile(const StagedFile& file, const std::string& token, Replaced& replaced);
  // Undoes the first `renamed` renames and gives every kept old file back its name.
  void PutBack(const std::vector<Replaced>& replaced, size_t renamed);

  std::string folder_;
  LinkCall link_;
  int folder_fd_ = -1;
  int open_error_ = 0;
  std::vector<StagedFile> staged_;
  std::vector<std::string> notes_;
};

}  // namespace dc::cli
