#pragma once

#include <span>
#include <string>

namespace dc {

// Why a file could not be written, in Russian, from the system's error number (errno): a full
// disk, a read-only disk, a name taken by a folder, a path too long and the other errors a save
// meets on a local disk, a USB stick or a network folder. Any other number is told as an error
// of the system with its number; 0 as an error of the system.
std::string SystemErrorText(int error);

// The error numbers that have a text of their own, in the order in which their English texts
// (strerror) are to be looked for in a longer message: where one such text begins with
// another, the longer one comes first.
std::span<const int> SystemErrorsWithText();

}  // namespace dc
