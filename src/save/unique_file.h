#pragma once

#include <string>

namespace dc::save {

// Creates a new, empty file in the folder open as `folder_fd`, named `stem` + a random part +
// `suffix`. The file is created exclusively and a link of that name is never followed, so no
// existing file or link target is ever opened. Returns the descriptor (write-only) and sets
// `name`; returns -1 and leaves errno set when no such file can be made.
int CreateUniqueFile(int folder_fd, const std::string& stem, const std::string& suffix,
                     std::string& name);

// A random name part of eight letters and digits, for names that must not collide with
// another run's.
std::string RandomNamePart();

}  // namespace dc::save
