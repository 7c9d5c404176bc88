/*
 * Reads and writes a window's kept size as Width, Height and Maximized keys in one section of INI
 * text through ProfileText, and picks the size a window opens at. ReadWindowSize and
 * WriteWindowSize work on text alone. KeptWindowSize and KeepWindowSize wrap them around the
 * settings file through ReadSettingsText and ReplaceSettingsText. OpeningSize joins a kept size
 * with the screen's free area and a minimum.
 */
#include "shell/window_size.h"

#include <algorithm>

#include "shell/profile_text.h"
#include "shell/settings.h"

namespace dc::shell {
namespace {

constexpr std::string_view kWidthKey = "Width";
constexpr std::string_view kHeightKey = "Height";
constexpr std::string_view kMaximizedKey = "Maximized";

// The size the window opens at when none is kept.
constexpr int kOpeningWidth = 1180;
constexpr int kOpeningHeight = 660;
// Room for the frame and title bar the window system draws around the window's inside.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

// Gives nothing when the key is absent, not an integer for ParseProfileInteger, or zero or
// negative, so a kept "0" or "-5" reads as no size at all.
std::optional<int> ReadPositive(const ProfileText& profile, std::string_view section,
                                std::string_view key) {
  const auto text = profile.Read(section, key);
  if (!text) return std::nullopt;
  const auto value = ParseProfileInteger(*text);
  if (!value || *value <= 0) return std::nullopt;
  return *value;
}

}  // namespace

std::optional<WindowSize> ReadWindowSize(std::string_view ini, std::string_view section) {
  const ProfileText profile(ini);
  const auto width = ReadPositive(profile, section, kWidthKey);
  const auto height = ReadPositive(profile, section, kHeightKey);
  // Both numbers are needed; a lone width or height is no size, and the caller then opens at the
  // default.
  if (!width || !height) return std::nullopt;
  const auto maximized = profile.Read(section, kMaximizedKey);
  // A missing or unreadable Maximized counts as not maximised; any non-zero integer counts as
  // maximised.
  return WindowSize{*width, *height, maximized && ParseProfileInteger(*maximized).value_or(0) != 0};
}

std::string WriteWindowSize(std::string_view ini, const WindowSize& size,
                            std::string_view section) {
  ProfileText profile(ini);
  profile.Write(section, kWidthKey, std::to_string(size.width));
  profile.Write(section, kHeightKey, std::to_string(size.height));
  profile.Write(section, kMaximizedKey, size.maximized ? "1" : "0");
  return profile.Text();
}

std::optional<WindowSize> KeptWindowSize(const QString& settings_path) {
  const auto text = ReadSettingsText(settings_path);
  if (!text) return std::nullopt;
  return ReadWindowSize(*text);
}

void KeepWindowSize(const QString& settings_path, const WindowSize& size) {
  const auto old_text = ReadSettingsText(settings_path);
  // An unreadable settings file is left untouched; nothing is written in its place.
  if (!old_text) return;
  std::string text = WriteWindowSize(*old_text, size);
  // Nothing is written when the size equals the one already kept.
  if (text == *old_text) return;
  ReplaceSettingsText(settings_path, text);
}

QSize OpeningSize(const std::optional<WindowSize>& kept, const QRect& available,
                  const QSize& minimum) {
  QSize size = kept ? QSize(kept->width, kept->height) : QSize(kOpeningWidth, kOpeningHeight);
  // An invalid free area skips the bound, so only the minimum applies.
  if (available.isValid()) {
    size =
        size.boundedTo(QSize(available.width() - kFrameWidth, available.height() - kFrameHeight));
  }
  // The minimum is applied last and so wins over the bound. Example: no kept size and a free area
  // of 1200 × 700 bound to 1184 × 660, which leaves 1180 × 660 unchanged.
  return size.expandedTo(minimum);
}

}  // namespace dc::shell
