#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace dc::test {

// A fresh empty folder under the system's temporary folder (or under `parent`), removed with
// everything in it.
class TempFolder {
 public:
  TempFolder();
  explicit TempFolder(const std::filesystem::path& parent);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  size_t FileCount() const;

 private:
  std::filesystem::path path_;
};

// A folder in memory where the system has one (/dev/shm), else the temporary folder: tests that
// save many times do not wait for the disk to flush.
std::filesystem::path Scratch();

// Every entry of a folder: a file's bytes (a large file's size and hash), "<folder>", or
// "-> target" of a link.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot Snapshot(const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace dc::test
