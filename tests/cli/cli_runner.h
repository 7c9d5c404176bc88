#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dc::cli {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// The RTF pair of set 1, level 1, cards 1..`last_card` (40 by default: the names below) saved
// into `folder`, and its arguments.
inline constexpr const char* kRtfCardsName = "СДД_1-40_простой_примеры.rtf";
inline constexpr const char* kRtfAnswersName = "СДД_1-40_простой_ответы.rtf";
std::vector<std::string> RtfSaveArgs(const std::filesystem::path& folder,
                                     const std::string& seed = "5",
                                     const std::string& last_card = "40");

// Runs the command line `args` (without the program name) in this process.
CliResult RunTool(std::vector<std::string> args);

// Runs the real program with `args` in a child process with no display: no DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM in its environment.
CliResult RunProgramWithoutDisplay(const std::vector<std::string>& args);

// Runs a tool found on the PATH; its exit status and what it printed.
CliResult RunCommand(const std::vector<std::string>& command);

// True when `err` is exactly one line starting with the program's name.
bool IsOneErrorLine(const std::string& err);

// `err` without the "ключ серии: …" line that ends every successful run.
std::string WithoutKeyLine(const std::string& err);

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

// Every entry of a folder: a file's bytes (a large file's size and hash), "<folder>", or
// "-> target" of a link.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot Snapshot(const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace dc::cli
