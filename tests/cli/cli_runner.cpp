#include "cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "cli/cli_app.h"

namespace dc::cli {

namespace fs = std::filesystem;

CliResult RunTool(std::vector<std::string> args) {
  args.insert(args.begin(), "decimal-cards-cli");
  std::vector<const char*> argv;
  for (const auto& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

namespace {

// Starts `command` with `environment`, its standard output and error into files, and waits.
CliResult Spawn(const std::vector<std::string>& command, char* const* environment) {
  TempFolder folder;
  const std::string out_path = folder / "out";
  const std::string err_path = folder / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> arguments = command;
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
    return {-1, "", "could not run " + command.front()};
  }
  return {WEXITSTATUS(status), ReadFile(out_path), ReadFile(err_path)};
}

}  // namespace

CliResult RunProgramWithoutDisplay(const std::vector<std::string>& args) {
  std::vector<std::string> command = {DC_CLI_PROGRAM};
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    bool display = false;
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}) {
      display = display || variable.rfind(name, 0) == 0;
    }
    if (!display) environment.push_back(*entry);
  }
  environment.push_back(nullptr);
  return Spawn(command, environment.data());
}

CliResult RunCommand(const std::vector<std::string>& command) {
  return Spawn(command, environ);
}

bool IsOneErrorLine(const std::string& err) {
  return err.rfind("decimal-cards-cli: ", 0) == 0 && err.find('\n') == err.size() - 1;
}

TempFolder::TempFolder() : TempFolder(fs::temp_directory_path()) {}

TempFolder::TempFolder(const fs::path& parent) {
  static int counter = 0;
  path_ = parent / ("dc_cli_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

size_t TempFolder::FileCount() const {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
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
  std::ofstream(path, std::ios::binary) << contents;
}

std::string WithoutKeyLine(const std::string& err) {
  const std::string prefix = "ключ серии: ";
  const size_t at = err.starts_with(prefix) ? 0 : err.rfind("\n" + prefix);
  if (at == std::string::npos) return err;
  const size_t start = at == 0 ? 0 : at + 1;
  const size_t end = err.find('\n', start);
  return err.substr(0, start) + (end == std::string::npos ? "" : err.substr(end + 1));
}

std::vector<std::string> RtfSaveArgs(const std::filesystem::path& folder, const std::string& seed,
                                     const std::string& last_card) {
  return {"--set",   "1",      "--level", "1",        "--from", "1",     "--to",
          last_card, "--seed", seed,      "--format", "rtf",    "--out", folder.string()};
}

}  // namespace dc::cli
