#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace dc::shell {

// The folder a file was last saved into, kept in the settings file in a section of its own,
// so that the next save dialog opens there, also after a restart.

// The folder held in the INI text; empty when there is none.
QString ReadRecentFolder(std::string_view ini);
// The INI text with the folder set; every other line kept as it was.
std::string WriteRecentFolder(std::string_view ini, const QString& folder);

// The folder kept in the settings file at `settings_path`, when it still exists; empty
// otherwise.
QString RecentFolder(const QString& settings_path);
// Keeps the folder of `file_or_folder` in the settings file; a file that cannot be read or
// written is left alone.
void RememberFolder(const QString& settings_path, const QString& file_or_folder);

}  // namespace dc::shell
