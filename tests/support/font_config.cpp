/*
 * ScopedVariable sets an environment variable and, when destroyed, restores the old value or
 * removes the variable if it was unset. FontConfig writes a fontconfig file in a temporary folder
 * that lists the DejaVu folder if present and, for an unreadable typeface, copies of Liberation
 * Serif regular and bold. It builds the font cache with that file while the fonts can still be
 * read, then sets the copied font files to mode 0. Any failure sets reason_ and ends the
 * constructor early.
 */
#include "support/font_config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace dc::test {
namespace {

namespace fs = std::filesystem;

std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
  }
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

}  // namespace

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
  // The old value is kept only if the variable exists, so the destructor can tell an unset
  // variable from an empty one.
  if (const char* old = std::getenv(name)) old_value_ = old;
  ::setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
  if (old_value_) {
    ::setenv(name_.c_str(), old_value_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

FontConfig::FontConfig(SheetTypeface typeface) {
  const fs::path fonts = folder_.path() / "fonts";
  fs::create_directory(fonts);
  fs::create_directory(folder_.path() / "cache");
  std::string dirs;
  if (fs::is_directory("/usr/share/fonts/truetype/dejavu")) {
    dirs += "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n";
  }
  if (typeface == SheetTypeface::kUnreadable) {
    // Mode 0 keeps the files from all readers except root, so only root can set this case up.
    if (::geteuid() != 0) {
      reason_ = "a font no one else can read is made only by root";
      return;
    }
    const std::string regular = CommandOutput("fc-match -f '%{file}' 'Liberation Serif'");
    const std::string bold = CommandOutput("fc-match -f '%{file}' 'Liberation Serif:bold'");
    // fc-match returns its nearest substitute when a family is missing, so each returned path is
    // checked for the family's name.
    if (regular.find("LiberationSerif") == std::string::npos ||
        bold.find("LiberationSerif") == std::string::npos) {
      reason_ = "Liberation Serif is not installed (fonts-liberation2)";
      return;
    }
    for (const std::string& file : {regular, bold}) {
      fs::copy_file(file, fonts / fs::path(file).filename());
    }
    dirs += "  <dir>" + fonts.string() + "</dir>\n";
  }
  // The system's conf.d rules are included, and ignore_missing keeps a host without them from
  // failing.
  WriteFile(folder_.path() / "fonts.conf",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n" +
                dirs + "  <cachedir>" + (folder_.path() / "cache").string() +
                "</cachedir>\n"
                "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                "</fontconfig>\n");
  // The listing cached while the files can be read, as an install caches it; then the files
  // made unreadable. The folders stay open to all, as the system's are.
  if (std::system(("FONTCONFIG_FILE=" + file() + " fc-cache -f >/dev/null 2>&1").c_str()) != 0) {
    reason_ = "fc-cache failed";
    return;
  }
  // The cache is already built, so the fonts stay listed while their files become unreadable.
  for (const auto& entry : fs::directory_iterator(fonts)) ::chmod(entry.path().c_str(), 0);
  // Folders become 0755, and files outside the fonts folder (fonts.conf and cache files) become
  // 0644; the fonts themselves keep mode 0.
  for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
    if (entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
    if (entry.is_regular_file() && entry.path().parent_path() != fonts) {
      ::chmod(entry.path().c_str(), 0644);
    }
  }
  ::chmod(folder_.path().c_str(), 0755);
}

}  // namespace dc::test
