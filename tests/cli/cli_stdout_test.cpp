// Standard output that cannot be written (a full disk, here /dev/full) is reported, not passed
// over.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "cli/cli_app.h"
#include "cli_runner.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

// Runs the command line in a child process whose standard output is /dev/full.
CliResult RunIntoFullDisk(std::vector<std::string> args) {
  args.insert(args.begin(), "decimal-cards-cli");
  int err_pipe[2];
  if (::pipe(err_pipe) != 0) return {-1, "", "no pipe"};
  std::fflush(stdout);
  std::cout.flush();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0 || ::dup2(full, STDOUT_FILENO) < 0 || ::dup2(err_pipe[1], STDERR_FILENO) < 0) {
      ::_exit(99);
    }
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());
    const int status = RunCli(static_cast<int>(argv.size()), argv.data(), std::cout, std::cerr);
    std::cerr.flush();
    ::_exit(status);
  }
  ::close(err_pipe[1]);
  CliResult result{-1, "", ""};
  char buffer[4096];
  for (ssize_t n; (n = ::read(err_pipe[0], buffer, sizeof buffer)) > 0;)
    result.err.append(buffer, n);
  ::close(err_pipe[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

TEST(CliStdout, AFailedWriteIsReportedOnOneLine) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  TempFolder folder;
  const struct {
    const char* what;
    std::vector<std::string> args;
  } cases[] = {
      {"text", {"--set", "1", "--level", "1", "--from", "1", "--to", "3", "--seed", "1"}},
      {"jsonl",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "3", "--seed", "1", "--format",
        "jsonl"}},
      {"listing of the saved files",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "3", "--seed", "1", "--format", "rtf",
        "--out", folder.path().string()}},
      {"help", {"--help"}},
  };
  for (const auto& c : cases) {
    const CliResult result = RunIntoFullDisk(c.args);
    EXPECT_EQ(result.status, kExitRunFailed) << c.what;
    EXPECT_TRUE(IsOneErrorLine(result.err)) << c.what << ": " << result.err;
    EXPECT_NE(result.err.find("не удалось записать в стандартный вывод: На диске не осталось "
                              "места."),
              std::string::npos)
        << c.what << ": " << result.err;
  }
  // The files themselves are saved; only their listing failed.
  EXPECT_TRUE(fs::exists(folder.path() / "СДД_1-3_простой_примеры.rtf"));
  EXPECT_TRUE(fs::exists(folder.path() / "СДД_1-3_простой_ответы.rtf"));
}

}  // namespace
}  // namespace dc::cli
