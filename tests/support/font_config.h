#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/folder_files.h"

namespace dc::test {

// Sets an environment variable while the object lives, and puts the old value back after.
// Processes started meanwhile inherit it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_value_;
};

// A fontconfig configuration in a folder of its own, for programs started with FONTCONFIG_FILE
// pointing at `file()`: the system's rules, but only the fonts it names, so that the sheets'
// typeface (Liberation Serif) is missing, or listed with files no one but root can read, as
// after a broken install. `reason` tells why it could not be made.
class FontConfig {
 public:
  enum class SheetTypeface {
    kMissing,     // not installed: only the other fonts (DejaVu) are there
    kUnreadable,  // listed (its cache made as root), its files of mode 000
  };
  explicit FontConfig(SheetTypeface typeface);

  bool ready() const { return reason_.empty(); }
  const std::string& reason() const { return reason_; }
  std::string file() const { return (folder_.path() / "fonts.conf").string(); }
  // The folder of the configuration, which a user other than root may read.
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::string reason_;
};

}  // namespace dc::test
