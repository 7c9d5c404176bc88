#pragma once

#include <string>
#include <vector>

namespace dc::cli {

// While a save puts its files in place, each name it replaces has a hidden companion in the
// folder: `.<name>.<token>.old`, the old file (a second link to it, or the file itself moved
// aside), or `.<name>.<token>.none` when there was no old file. One token marks every
// companion of one save: "dc" and a random part of eight letters and digits. They are removed as
// soon as every new file is in place, or every old file is back, so only a save that was killed
// half-way leaves them behind.
std::string NewSaveToken(const std::string& random_part);
std::string CompanionName(const std::string& name, const std::string& token, bool had_old_file);

// Finds the companions that killed saves left in the folder open as `folder_fd` and mends each
// such save: when all of its new files had been put in place the companions are removed;
// otherwise every old file is put back, so the folder holds either save's files whole and never
// a mix. Returns one line for each save mended. The caller holds the folder's save lock.
std::vector<std::string> MendInterruptedSaves(int folder_fd);

}  // namespace dc::cli
