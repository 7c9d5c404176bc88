/*
 * Makes random eight-character name parts and creates new files under them exclusively, picking a
 * fresh name each time one already exists.
 */
#include "save/unique_file.h"

#include <fcntl.h>

#include <cerrno>
#include <random>

namespace dc::save {

std::string RandomNamePart() {
  static constexpr char kAlphabet[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  // sizeof counts the closing NUL, so the range 0..61 covers exactly the 62 letters and digits.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kAlphabet) - 2);
  std::string part(8, '0');
  for (char& c : part) c = kAlphabet[pick(device)];
  return part;
}

int CreateUniqueFile(int folder_fd, const std::string& stem, const std::string& suffix,
                     std::string& name) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string candidate = stem + RandomNamePart() + suffix;
    // Mode 0666 less the umask, as any other file the user saves.
    const int fd = ::openat(folder_fd, candidate.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      name = candidate;
      return fd;
    }
    // Any error but EEXIST ends the search at once. After 100 names that were all taken, EEXIST is
    // reported.
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace dc::save
