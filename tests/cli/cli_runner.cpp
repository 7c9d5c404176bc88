/*
 * Test helpers that run the command-line program and examine what it prints. RunTool calls RunCli
 * in this process and collects its output in string streams. RunProgramWithoutDisplay and
 * RunCommand start a child with posix_spawnp, send its standard output and error to files in a
 * temporary folder, wait for it, and read the files back. IsOneErrorLine and WithoutKeyLine check
 * and trim the error text, and RtfSaveArgs builds the arguments for saving an RTF pair.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "cli/cli_app.h"

namespace dc::cli {

namespace fs = std::filesystem;

CliResult RunTool(std::vector<std::string> args) {
  // RunCli receives the program name first, as a real argv has it.
  args.insert(args.begin(), "decimal-cards-cli");
  std::vector<const char*> argv;
  // These pointers stay valid because args does not change after this loop.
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
  // posix_spawnp takes non-const char pointers, so this mutable copy supplies them.
  std::vector<std::string> arguments = command;
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // A failed spawn, a failed wait or a child ended by a signal all give status -1.
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
    return {-1, "", "could not run " + command.front()};
  }
  // The folder, and with it both files, is still there while they are read.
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
      // rfind(name, 0) == 0 is a prefix test, so "DISPLAY=:0" is dropped and "XDISPLAY=1" is kept.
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
  // The first newline must be the last character, so empty text or text with two lines fails.
  return err.rfind("decimal-cards-cli: ", 0) == 0 && err.find('\n') == err.size() - 1;
}

std::string WithoutKeyLine(const std::string& err) {
  const std::string prefix = "ключ серии: ";
  const size_t at = err.starts_with(prefix) ? 0 : err.rfind("\n" + prefix);
  if (at == std::string::npos) return err;
  const size_t start = at == 0 ? 0 : at + 1;
  const size_t end = err.find('\n', start);
  // For "a\nключ серии: 5\nb", start is 2 and the result is "a\nb"; a key line with no newline
  // after it is cut to the end.
  return err.substr(0, start) + (end == std::string::npos ? "" : err.substr(end + 1));
}

std::vector<std::string> RtfSaveArgs(const std::filesystem::path& folder, const std::string& seed,
                                     const std::string& last_card) {
  return {"--set",   "1",      "--level", "1",        "--from", "1",     "--to",
          last_card, "--seed", seed,      "--format", "rtf",    "--out", folder.string()};
}

}  // namespace dc::cli
