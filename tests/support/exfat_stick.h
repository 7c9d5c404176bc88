#pragma once

#include <filesystem>
#include <string>

#include "support/folder_files.h"

namespace dc::test {

// An exFAT file system, as on a USB stick, in an image file mounted through FUSE
// (exfat-fuse) with its default modes, as a desktop mounts a stick: every file shows mode 777
// and one owner, and there are no hard links. `reason` tells why it could not be mounted
// (mounting needs root, /dev/fuse and a loop device).
class ExfatStick {
 public:
  ExfatStick();
  ~ExfatStick();
  ExfatStick(const ExfatStick&) = delete;
  ExfatStick& operator=(const ExfatStick&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }
  const std::filesystem::path& path() const { return mount_point_; }

 private:
  TempFolder folder_;
  std::filesystem::path mount_point_;
  std::string device_;
  std::string reason_;
  bool mounted_ = false;
};

}  // namespace dc::test
