#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/folder_files.h"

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

// The folders and files of the tests, from the shared test support.
using test::FolderSnapshot;
using test::ReadFile;
using test::Scratch;
using test::Snapshot;
using test::TempFolder;
using test::WriteFile;

}  // namespace dc::cli
