/*
 * Shell helpers for tests that need a word processor: whether a program is on the PATH, converting
 * files with headless soffice, and reading a text file back as lines.
 */
#include "support/word_processor.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dc::test {

namespace fs = std::filesystem;

bool Installed(const std::string& program) {
  // command -v exits 0 only when the shell finds the program.
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

bool ConvertInWordProcessor(const fs::path& folder, const std::string& format,
                            const std::vector<std::string>& names) {
  std::string files;
  for (const auto& name : names) files += " '" + name + "'";
  // A profile of its own in the folder, so that runs at the same time do not meet.
  const std::string command = "cd '" + folder.string() + "' && HOME='" + folder.string() +
                              "' soffice --headless -env:UserInstallation=file://" +
                              folder.string() + "/profile --convert-to '" + format + "'" + files +
                              " > soffice.log 2>&1";
  return std::system(command.c_str()) == 0;
}

std::vector<std::string> TextFileLines(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  std::string text = contents.str();
  // A UTF-8 byte order mark is dropped so the first line compares as plain text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // Windows line ends lose their carriage return; a last line without a newline is still kept.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace dc::test
