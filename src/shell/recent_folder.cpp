/*
 * Keeps the last-used folder under one section and key of the settings text, using the profile
 * helpers for the text and the settings file functions for the disk. RecentFolder returns a folder
 * only while it still exists as a directory; RememberFolder reduces a chosen path to its folder
 * and rewrites the file only when the value changes.
 */
#include "shell/recent_folder.h"

#include <QFileInfo>

#include "shell/settings.h"

namespace dc::shell {
namespace {

constexpr std::string_view kSection = "RecentFolder";
constexpr std::string_view kKey = "Path";

}  // namespace

QString ReadRecentFolder(std::string_view ini) {
  const auto value = ReadProfileString(ini, kSection, kKey);
  if (!value) return {};
  return QString::fromStdString(*value);
}

std::string WriteRecentFolder(std::string_view ini, const QString& folder) {
  return WriteProfileString(ini, kSection, kKey, folder.toStdString());
}

QString RecentFolder(const QString& settings_path) {
  const auto text = ReadSettingsText(settings_path);
  if (!text) return {};
  const QString folder = ReadRecentFolder(*text);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  return folder;
}

void RememberFolder(const QString& settings_path, const QString& file_or_folder) {
  if (file_or_folder.isEmpty()) return;
  const QFileInfo chosen(file_or_folder);
  // A chosen file gives its folder and a chosen folder gives itself, both made absolute.
  const QString folder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
  // One line of the file holds the value: a name that would break it, or lose its outer
  // blanks, is not kept.
  if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')) ||
      folder != folder.trimmed()) {
    return;
  }
  const auto old_text = ReadSettingsText(settings_path);
  // An unreadable file is left alone; a missing one reads as empty text and so gains the section.
  if (!old_text) return;
  // An unchanged value skips the rewrite and its lock.
  if (ReadRecentFolder(*old_text) == folder) return;
  ReplaceSettingsText(settings_path, WriteRecentFolder(*old_text, folder));
}

}  // namespace dc::shell
