#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dc::cli {

// Saves several files into one folder all or nothing. Each file is first written to a
// temporary file of its own beside its final name; only when every one is complete are they
// renamed into place. A failure at any step leaves the folder as it was: the old files under
// their names, and nothing this save created.
class AtomicSave {
 public:
  explicit AtomicSave(std::string folder);
  ~AtomicSave();  // removes whatever this save created and did not publish
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;

  // The path of `name` in the folder, as error texts and listings show it.
  std::string PathOf(const std::string& name) const;

  // Writes the pieces of `contents`, in order, to a new temporary file for `name` (a file name
  // without folder). Returns an error text, empty on success.
  std::string Stage(const std::string& name, const std::vector<std::string_view>& contents);

  // Renames every staged file to its name. Returns an error text, empty on success.
  std::string Publish();

 private:
  struct StagedFile {
    std::string name;
    std::string temporary;
  };

  std::string Failure(const std::string& name, int error) const;
  void RemoveStaged();

  std::string folder_;
  int folder_fd_ = -1;
  int open_error_ = 0;
  std::vector<StagedFile> staged_;
};

}  // namespace dc::cli
