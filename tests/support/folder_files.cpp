/*
 * Provides file helpers for tests. TempFolder creates a uniquely named empty folder and removes it
 * with all its contents when destroyed. Snapshot records each direct entry of a folder as a
 * name-to-text map, so two states can be compared in one assertion. ReadFile and WriteFile move
 * whole files as bytes.
 */
#include "support/folder_files.h"

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

namespace dc::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : TempFolder(fs::temp_directory_path()) {}

TempFolder::TempFolder(const fs::path& parent) {
  static int counter = 0;
  // The process id keeps names from parallel test processes apart, and the counter keeps those
  // within one process apart; remove_all clears anything left under that name by an earlier
  // process.
  path_ = parent / ("dc_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code form keeps the destructor from throwing when removal fails.
  fs::remove_all(path_, ignored);
}

// Counts only direct entries, folders and links included.
size_t TempFolder::FileCount() const {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
}

fs::path Scratch() {
  return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

FolderSnapshot Snapshot(const fs::path& folder) {
  FolderSnapshot snapshot;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      snapshot[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      snapshot[name] = "<folder>";
    } else {
      // Large files by size and hash, so a failure message stays readable.
      const std::string contents = ReadFile(entry.path());
      // Contents up to 4096 bytes are kept as they are; larger files are stored as their size and
      // hash.
      snapshot[name] = contents.size() <= 4096
                           ? contents
                           : std::to_string(contents.size()) + " bytes, hash " +
                                 std::to_string(std::hash<std::string>{}(contents));
    }
  }
  return snapshot;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& contents) {
  // Write failures are not reported.
  std::ofstream(path, std::ios::binary) << contents;
}

}  // namespace dc::test
