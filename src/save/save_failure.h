#pragma once

#include <string>

namespace dc::save {

// A file that could not be saved, and why: the system's error number (errno).
struct SaveFailure {
  std::string path;
  int error = 0;
};

// The failure in Russian, as the catalogue words it: "Не удалось записать файл "<path>".", then
// on a line of its own the reason.
std::string SaveFailureText(const SaveFailure& failure);

}  // namespace dc::save
