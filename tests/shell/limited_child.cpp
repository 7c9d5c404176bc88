/*
 * Forks a child that caps its address space at its current size from /proc/self/statm plus the
 * extra allowed, sets an alarm and runs the work; the parent turns the way the child ended into a
 * short text.
 */
#include "limited_child.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <new>

namespace dc::shell::test {
namespace {

size_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  statm >> pages;
  return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

constexpr int kFailed = 1;
constexpr int kOutOfMemory = 3;

}  // namespace

std::string RunLimited(const std::function<bool()>& work, size_t extra_bytes, unsigned seconds) {
  const pid_t pid = ::fork();
  if (pid < 0) return "no child process";
  if (pid == 0) {
    const rlimit limit{AddressSpaceInUse() + extra_bytes, RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &limit);
    ::alarm(seconds);
    int code = kFailed;
    try {
      code = work() ? 0 : kFailed;
    } catch (const std::bad_alloc&) {
      // An allocation refused under the cap exits with its own code, which the parent reports as
      // "out of memory" rather than "failed".
      code = kOutOfMemory;
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return "lost the child process";
  if (WIFSIGNALED(status)) {
    // SIGALRM comes from the alarm set in the child, so it reads as a timeout.
    return WTERMSIG(status) == SIGALRM ? "timed out"
                                       : "killed by signal " + std::to_string(WTERMSIG(status));
  }
  switch (WEXITSTATUS(status)) {
    case 0:
      return "done";
    case kOutOfMemory:
      return "out of memory";
    default:
      return "failed";
  }
}

}  // namespace dc::shell::test
