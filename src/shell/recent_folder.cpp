#include "shell/recent_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "shell/settings.h"

namespace dc::shell {
namespace {

constexpr std::string_view kSection = "RecentFolder";
constexpr std::string_view kKey = "Path";
// A settings file is a few hundred bytes; anything far larger is not ours to read or rewrite.
constexpr qint64 kLargestSettingsFile = 1 << 20;

// The text of the settings file: empty when there is none, nothing when it cannot be read.
std::optional<QByteArray> ReadSettingsText(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QByteArray();
  if (!info.isFile() || info.size() > kLargestSettingsFile) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray text = file.read(kLargestSettingsFile + 1);
  if (text.size() > kLargestSettingsFile) return std::nullopt;
  return text;
}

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
  const QString folder =
      ReadRecentFolder(std::string_view(text->constData(), static_cast<size_t>(text->size())));
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  return folder;
}

void RememberFolder(const QString& settings_path, const QString& file_or_folder) {
  if (file_or_folder.isEmpty()) return;
  const QFileInfo chosen(file_or_folder);
  const QString folder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
  // One line of the file holds the value: a name that would break it, or lose its outer
  // blanks, is not kept.
  if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')) ||
      folder != folder.trimmed()) {
    return;
  }
  const auto old_text = ReadSettingsText(settings_path);
  if (!old_text) return;
  const std::string_view old_view(old_text->constData(), static_cast<size_t>(old_text->size()));
  if (ReadRecentFolder(old_view) == folder) return;
  const std::string text = WriteRecentFolder(old_view, folder);
  QDir().mkpath(QFileInfo(settings_path).absolutePath());
  QSaveFile file(settings_path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    file.cancelWriting();
  }
  file.commit();
}

}  // namespace dc::shell
