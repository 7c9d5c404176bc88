#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace dc::shell {

// The size the main window was left at, kept in the settings file in a section of its own
// so that it opens so again: the size of its inside (without the frame), and whether it was
// maximised (the size is then the one it takes back when restored).
struct WindowSize {
  int width = 0;
  int height = 0;
  bool maximized = false;

  bool operator==(const WindowSize&) const = default;
};

// The section the main window keeps its size in; a dialog keeps its own in a section of its
// own, with the same keys.
inline constexpr std::string_view kWindowSizeSection = "WindowSize";

// The size held in `section` of the INI text; nothing when there is none or it is not two
// positive whole numbers.
std::optional<WindowSize> ReadWindowSize(std::string_view ini,
                                         std::string_view section = kWindowSizeSection);
// The INI text with the size set in `section`; every other line kept as it was.
std::string WriteWindowSize(std::string_view ini, const WindowSize& size,
                            std::string_view section = kWindowSizeSection);

// The size kept in the settings file at `settings_path`, read as the settings are.
std::optional<WindowSize> KeptWindowSize(const QString& settings_path);
// Keeps the size in the settings file; a file that cannot be read or written is left alone.
void KeepWindowSize(const QString& settings_path, const WindowSize& size);

// The inside size the window and the sheets' preview open at on a screen whose free area is
// `available`: the size kept, or one that shows the cards well, and in the preview a whole A4
// page at about three quarters of its printed size beside the choices, on a laptop screen of
// 1366 × 768 (about 1200 × 700 free); within the free area less room for the frame, and no
// smaller than `minimum`.
QSize OpeningSize(const std::optional<WindowSize>& kept, const QRect& available,
                  const QSize& minimum);

}  // namespace dc::shell
