/*
 * Helpers for tests of an interrupted save. TracedCalls wraps a save's folder calls to log each
 * change and raise SIGKILL at a chosen one. KilledInChild runs work in a forked child and reports
 * whether SIGKILL ended it. AsUser runs work in a child under another user id.
 */
#include "support/killed_save.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <memory>

namespace dc::test {

save::FileCalls TracedCalls(std::vector<FolderChange>* trace, int kill_at, save::FileCalls base) {
  // Shared, so the four wrappers, each holding a copy of `before`, count on one sequence; with
  // kill_at 0 the count, starting at 1, never matches.
  auto count = std::make_shared<int>(0);
  auto before = [trace, kill_at, count](const char* call, const char* name, const char* new_name) {
    // The kill comes before the trace entry and the real call: with kill_at 2 the second change
    // never reaches the folder.
    if (++*count == kill_at) ::raise(SIGKILL);
    if (trace) trace->push_back({call, name, new_name});
  };
  save::FileCalls calls = base;
  calls.link = [before, base](int fd, const char* name, const char* link_name) {
    before("link", name, link_name);
    return base.link(fd, name, link_name);
  };
  calls.rename = [before, base](int fd, const char* name, const char* new_name) {
    before("rename", name, new_name);
    return base.rename(fd, name, new_name);
  };
  calls.rename_to_free_name = [before, base](int fd, const char* name, const char* new_name) {
    before("rename to a free name", name, new_name);
    return base.rename_to_free_name(fd, name, new_name);
  };
  calls.remove = [before, base](int fd, const char* name) {
    before("remove", name, "");
    return base.remove(fd, name);
  };
  return calls;
}

int RefuseLink(int, const char*, const char*) {
  errno = EPERM;
  return -1;
}

bool KilledInChild(const std::function<void()>& work) {
  std::cout.flush();
  const pid_t pid = ::fork();
  if (pid == 0) {
    work();
    ::_exit(0);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int AsUser(uid_t uid, const std::function<int()>& work) {
  std::cout.flush();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Groups are dropped and the gid set before setuid gives up the right to change them; exit 99
    // marks that failure, so work returning 99 also reads as -1.
    if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(99);
    ::_exit(work());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status);
}

}  // namespace dc::test
