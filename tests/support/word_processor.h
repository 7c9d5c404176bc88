#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dc::test {

// True when `program` is found on the search path.
bool Installed(const std::string& program);

// Opens the files `names` of `folder` in LibreOffice, as a teacher's word processor does, and
// saves each beside it in `format` ("html", "pdf", "txt:Text (encoded):UTF8"). The program's
// messages go to soffice.log in the folder.
bool ConvertInWordProcessor(const std::filesystem::path& folder, const std::string& format,
                            const std::vector<std::string>& names);

// The lines of a text file saved by ConvertInWordProcessor as UTF-8 text: one per paragraph,
// empty paragraphs included, without the byte-order mark.
std::vector<std::string> TextFileLines(const std::filesystem::path& path);

}  // namespace dc::test
