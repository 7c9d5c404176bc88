#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dc::test {

// An XML file as libxml2's xmllint reads it.

// True when xmllint finds the file well formed; its complaints go to `messages`.
bool XmlWellFormed(const std::filesystem::path& file, std::string& messages);

// The value of an XPath expression over the file as xmllint prints it: the text of
// `string(...)`, the number of `count(...)`. Nothing when xmllint fails.
std::optional<std::string> XPathValue(const std::filesystem::path& file,
                                      const std::string& expression);

}  // namespace dc::test
