#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <vector>

namespace dc::shell {
namespace {

constexpr std::string_view kActionSection = "TypPrimer";
constexpr std::string_view kActionKey = "TPrimer";
constexpr std::string_view kBegSection = "BegNumber";
constexpr std::string_view kBegKey = "BNumber";
constexpr std::string_view kEndSection = "EndNumber";
constexpr std::string_view kEndKey = "ENumber";
constexpr std::string_view kLevelSection = "TypNumber";
constexpr std::string_view kLevelKey = "TNumber";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One line of an INI text, without its line end.
struct IniLine {
  std::string_view text;
  std::optional<std::string_view> section;  // set for a "[name]" line
  std::optional<std::string_view> key;      // set for a "key=value" line
  std::string_view value;
};

std::vector<IniLine> SplitLines(std::string_view ini) {
  std::vector<IniLine> lines;
  while (!ini.empty()) {
    const size_t eol = ini.find('\n');
    IniLine line;
    line.text = ini.substr(0, eol);
    if (!line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    // A byte-order mark at the start of the file (Windows editors write one) is not part of
    // the first line's content; it stays in the line's text, so a rewrite keeps it.
    std::string_view content = line.text;
    if (lines.empty() && content.starts_with(kByteOrderMark)) {
      content.remove_prefix(kByteOrderMark.size());
    }
    const std::string_view trimmed = Trim(content);
    if (!trimmed.empty() && trimmed.front() == '[') {
      std::string_view name = trimmed.substr(1);
      const size_t close = name.find(']');
      if (close != std::string_view::npos) name = name.substr(0, close);
      line.section = Trim(name);
    } else if (const size_t eq = trimmed.find('='); eq != std::string_view::npos) {
      line.key = Trim(trimmed.substr(0, eq));
      line.value = Trim(trimmed.substr(eq + 1));
    }
    lines.push_back(line);
    if (eol == std::string_view::npos) break;
    ini.remove_prefix(eol + 1);
  }
  return lines;
}

// Index of the header line of the first section called `section`, and one past its last line.
std::optional<std::pair<size_t, size_t>> FindSection(const std::vector<IniLine>& lines,
                                                     std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].section || !SameName(*lines[i].section, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && !lines[end].section) ++end;
    return std::make_pair(i, end);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> ParseProfileInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit =
        hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (magnitude > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    // A hexadecimal value is a 32-bit pattern: $FFFFFFFF is -1.
    const auto pattern = static_cast<uint32_t>(negative ? 0u - magnitude : magnitude);
    return static_cast<int32_t>(pattern);
  }
  if (negative) {
    if (magnitude > 2147483648ull) return std::nullopt;
    return static_cast<int32_t>(-static_cast<int64_t>(magnitude));
  }
  if (magnitude > 2147483647ull) return std::nullopt;
  return static_cast<int32_t>(magnitude);
}

std::optional<std::string> ReadProfileString(std::string_view ini, std::string_view section,
                                             std::string_view key) {
  const auto lines = SplitLines(ini);
  const auto range = FindSection(lines, section);
  if (!range) return std::nullopt;
  for (size_t i = range->first + 1; i < range->second; ++i) {
    if (lines[i].key && SameName(*lines[i].key, key)) return std::string(lines[i].value);
  }
  return std::nullopt;
}

int ReadProfileInteger(std::string_view ini, std::string_view section, std::string_view key,
                       int default_value) {
  const auto text = ReadProfileString(ini, section, key);
  if (!text) return default_value;
  return ParseProfileInteger(*text).value_or(default_value);
}

std::string WriteProfileString(std::string_view ini, std::string_view section, std::string_view key,
                               std::string_view value) {
  const auto lines = SplitLines(ini);
  const std::string eol = ini.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::vector<std::string> out;
  out.reserve(lines.size() + 2);
  for (const auto& line : lines) out.emplace_back(line.text);
  const std::string entry = std::string(key) + "=" + std::string(value);

  if (const auto range = FindSection(lines, section)) {
    size_t insert_at = range->first + 1;
    bool replaced = false;
    for (size_t i = range->first + 1; i < range->second && !replaced; ++i) {
      if (lines[i].key && SameName(*lines[i].key, key)) {
        out[i] = std::string(*lines[i].key) + "=" + std::string(value);
        replaced = true;
      } else if (!Trim(lines[i].text).empty()) {
        insert_at = i + 1;
      }
    }
    if (!replaced) out.insert(out.begin() + static_cast<ptrdiff_t>(insert_at), entry);
  } else {
    out.push_back("[" + std::string(section) + "]");
    out.push_back(entry);
  }

  std::string text;
  for (const auto& line : out) text += line + eol;
  return text;
}

Settings ReadSettings(std::string_view ini) {
  Settings settings;
  settings.ActionType = ReadProfileInteger(ini, kActionSection, kActionKey, 1);
  settings.EndNumber = ReadProfileInteger(ini, kEndSection, kEndKey, 1);
  settings.BegNumber = ReadProfileInteger(ini, kBegSection, kBegKey, 1);
  settings.Level = ReadProfileInteger(ini, kLevelSection, kLevelKey, 1);
  return settings;
}

std::string WriteSettings(std::string_view ini, const Settings& settings) {
  std::string text(ini);
  text = WriteProfileString(text, kActionSection, kActionKey, std::to_string(settings.ActionType));
  text = WriteProfileString(text, kBegSection, kBegKey, std::to_string(settings.BegNumber));
  text = WriteProfileString(text, kEndSection, kEndKey, std::to_string(settings.EndNumber));
  text = WriteProfileString(text, kLevelSection, kLevelKey, std::to_string(settings.Level));
  return text;
}

QString SettingsFilePath() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (name.isEmpty()) name = QStringLiteral("decimal-cards");
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(folder).filePath(name + QStringLiteral(".INI"));
}

Settings LoadSettings(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Settings{};
  const QByteArray bytes = file.readAll();
  return ReadSettings(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void SaveSettings(const QString& path, const Settings& settings) {
  QByteArray old_text;
  QFile old_file(path);
  if (old_file.exists()) {
    // A file that is there but cannot be read is not ours to overwrite.
    if (!old_file.open(QIODevice::ReadOnly)) return;
    old_text = old_file.readAll();
    old_file.close();
  }
  const std::string text = WriteSettings(
      std::string_view(old_text.constData(), static_cast<size_t>(old_text.size())), settings);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows up at once.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    file.cancelWriting();
  }
  file.commit();
}

}  // namespace dc::shell
