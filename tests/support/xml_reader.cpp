#include "support/xml_reader.h"

#include <sys/wait.h>

#include <cstdio>
#include <utility>

namespace dc::test {
namespace {

// `text` as one word of a shell command.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

struct Output {
  bool succeeded = false;
  std::string text;
};

// Runs `command` in the shell: what it printed, and whether it succeeded.
Output Run(const std::string& command) {
  Output output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char block[4096];
  for (size_t read; (read = std::fread(block, 1, sizeof block, pipe)) > 0;) {
    output.text.append(block, read);
  }
  const int status = ::pclose(pipe);
  output.succeeded = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return output;
}

}  // namespace

bool XmlWellFormed(const std::filesystem::path& file, std::string& messages) {
  const Output output = Run("xmllint --noout " + Quoted(file.string()) + " 2>&1");
  messages = output.text;
  return output.succeeded;
}

std::optional<std::string> XPathValue(const std::filesystem::path& file,
                                      const std::string& expression) {
  Output output = Run("xmllint --xpath " + Quoted(expression) + " " + Quoted(file.string()));
  if (!output.succeeded) return std::nullopt;
  // xmllint ends the value with a line break of its own.
  if (output.text.ends_with('\n')) output.text.pop_back();
  return std::move(output.text);
}

}  // namespace dc::test
