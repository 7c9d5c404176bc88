#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dc::shell {

// The choices kept from one start of the program to the next.
struct Settings {
  int ActionType = 1;
  int BegNumber = 1;
  int EndNumber = 1;
  int Level = 1;

  bool operator==(const Settings&) const = default;
};

// An integer as profile files write it: leading blanks, an optional sign, decimal digits or
// hexadecimal digits after "$", "x" or "0x". Nothing when the text is anything else or does
// not fit in 32 bits.
std::optional<int32_t> ParseProfileInteger(std::string_view text);

// The value of `key` in `section` of the INI text (names compared without regard to case,
// blanks around names and values dropped); nothing when the section or key is missing.
std::optional<std::string> ReadProfileString(std::string_view ini, std::string_view section,
                                             std::string_view key);
int ReadProfileInteger(std::string_view ini, std::string_view section, std::string_view key,
                       int default_value);

// The INI text with `key` of `section` set to `value`: the line of the key is replaced, a
// missing key is added at the end of its section, a missing section at the end of the text.
// Every other line is kept as it was.
std::string WriteProfileString(std::string_view ini, std::string_view section, std::string_view key,
                               std::string_view value);

Settings ReadSettings(std::string_view ini);
std::string WriteSettings(std::string_view ini, const Settings& settings);

// <configuration folder>/<executable name>.INI, the folder being $XDG_CONFIG_HOME or ~/.config.
QString SettingsFilePath();

// The largest settings file read: 1 MiB. A larger one counts as a file that cannot be read.
inline constexpr size_t kSettingsFileLimit = 1 << 20;

// A missing or unreadable file gives the defaults. Only a regular file is read; the start
// never waits on a FIFO nor reads a device.
Settings LoadSettings(const QString& path);
// Replaces the file in one step; a file that cannot be written is left alone without a word,
// and so is one that is there but cannot be read (not a regular file, too large).
void SaveSettings(const QString& path, const Settings& settings);

// The whole settings file, read as LoadSettings reads it: empty when there is none, nothing
// when it is there but cannot be read.
std::optional<std::string> ReadSettingsText(const QString& path);
// Replaces the settings file by `text` in one step (its folder made when missing), through a
// temporary file beside it (`decimal-cards.INI.XXXXXX`); a failure leaves the old file whole.
// Replacements by several windows at once take turns, under a lock on the folder.
void ReplaceSettingsText(const QString& path, std::string_view text);

// Removes the temporary files a replacement of the settings file left when the program was
// killed in the middle of it: the user's own regular files named like the settings file with a
// dot and six letters or digits. Called at start; it waits while another window replaces the
// file, so that its temporary file is never taken for a leftover.
void RemoveSettingsLeftovers(const QString& path);

}  // namespace dc::shell
