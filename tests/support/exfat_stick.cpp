/*
 * Builds an exFAT stick for tests: a 16 MB image in its own temporary folder is formatted,
 * attached to a loop device and mounted through FUSE. The steps run in order, each only after the
 * previous one succeeds; the first failure records its reason and leaves mounted_ false. The
 * destructor unmounts the file system, then detaches the device, and the folder member then
 * removes the image.
 */
#include "support/exfat_stick.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace dc::test {
namespace {

namespace fs = std::filesystem;

// Runs a command line through the shell; true when it exits with 0.
bool Shell(const std::string& command) {
  // Output is discarded; a result of 0 from system means the shell ran and exited with 0.
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Returns stdout without its trailing newlines; it is empty when popen fails or nothing is
// printed.
std::string ShellOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
  }
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

}  // namespace

ExfatStick::ExfatStick() {
  const fs::path image = folder_.path() / "stick.img";
  mount_point_ = folder_.path() / "stick";
  fs::create_directory(mount_point_);
  if (::geteuid() != 0) {
    reason_ = "mounting an image needs root";
  } else if (!Shell("command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup")) {
    reason_ = "mkfs.exfat, mount.exfat-fuse or losetup is missing";
  } else if (!Shell("truncate -s 16M " + image.string() + " && mkfs.exfat " + image.string())) {
    reason_ = "mkfs.exfat failed";
  } else if ((device_ = ShellOutput("losetup -f --show " + image.string())).empty()) {
    reason_ = "no loop device (losetup -f failed)";
  } else if (!Shell("mount.exfat-fuse " + device_ + " " + mount_point_.string())) {
    reason_ = "mount.exfat-fuse failed (is /dev/fuse there?)";
  } else {
    mounted_ = true;
  }
}

ExfatStick::~ExfatStick() {
  // The file system is unmounted before the device under it is detached.
  if (mounted_) Shell("umount " + mount_point_.string());
  if (!device_.empty()) Shell("losetup -d " + device_);
}

}  // namespace dc::test
