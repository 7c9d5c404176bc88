#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "save/file_calls.h"

namespace dc::test {

// One change a save makes to the names in its folder: "link", "rename", "rename to a free
// name" or "remove", with the names it is given.
struct FolderChange {
  std::string call;
  std::string name;
  std::string new_name;
};

// The calls of `base` that first write each change into `trace` (when given) and, just before
// the `kill_at`-th change (counted from 1; 0 for none), have the system kill the process, as
// a power cut or `kill -9` would.
save::FileCalls TracedCalls(std::vector<FolderChange>* trace, int kill_at,
                            save::FileCalls base = {});

// What a file system without hard links (FAT, exFAT) answers to a link.
int RefuseLink(int folder_fd, const char* name, const char* link_name);

// Runs `work` in a child process and waits for it: true when the child was killed, false
// when it ran to its end.
bool KilledInChild(const std::function<void()>& work);

// Runs `work` in a child process as the user `uid` (group `uid` too); the child's exit status,
// -1 when it could not become that user.
int AsUser(uid_t uid, const std::function<int()>& work);

}  // namespace dc::test
