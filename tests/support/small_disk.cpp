/*
 * Mounts a tmpfs over a folder for a test's lifetime, and fills a file system completely or down
 * to a given number of free bytes.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>

#include "support/folder_files.h"

namespace dc::test {

Mount::Mount(const std::filesystem::path& folder, unsigned long flags, const char* options)
    : folder_(folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // Without success, for example without root, mounted_ stays false; the folder is made either
  // way.
  mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", flags, options) == 0;
}

Mount::~Mount() {
  // MNT_DETACH unmounts lazily, so files still open do not block it.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void Fill(const std::filesystem::path& folder) {
  const int fd =
      ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) {
  }
  // Whole blocks stop at the first short write; single bytes then take the rest.
  while (::write(fd, "f", 1) == 1) {
  }
  ::close(fd);
}

void FillLeaving(const std::filesystem::path& folder, uintmax_t left) {
  struct statvfs disk {};
  ASSERT_EQ(::statvfs(folder.c_str(), &disk), 0);
  const uintmax_t block = disk.f_bsize;
  const uintmax_t free_bytes = disk.f_bavail * block;
  // Rounds up to whole blocks: with 4096-byte blocks, asking for 100 keeps 4096 free.
  const uintmax_t keep = (left + block - 1) / block * block;
  ASSERT_GT(free_bytes, keep);
  WriteFile(folder / "filler", std::string(free_bytes - keep, 'f'));
}

}  // namespace dc::test
