#pragma once

#include <cstdint>
#include <filesystem>

namespace dc::test {

// A file system of its own (tmpfs) mounted over a folder (made when missing) for the length of
// a test, so that it can be filled up or made read-only. Mounting needs root.
class Mount {
 public:
  Mount(const std::filesystem::path& folder, unsigned long flags, const char* options);
  ~Mount();
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

// Fills the file system of `folder` with a file "filler" to the last byte.
void Fill(const std::filesystem::path& folder);

// Fills the file system of `folder` with a file "filler" until `left` bytes (rounded up to
// whole blocks) stay free.
void FillLeaving(const std::filesystem::path& folder, uintmax_t left);

}  // namespace dc::test
