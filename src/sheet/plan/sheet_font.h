#pragma once

#include <string_view>

namespace dc {

// The typeface of the sheets: Liberation Serif, which has the metrics of Times New Roman, in
// regular and bold. Its widths are known here, so the sheets are laid out the same by every
// face, without a font engine; the faces paint with the same typeface.
enum class FontFace : unsigned char { kRegular, kBold };

// The family names the faces ask for, in order of preference.
inline constexpr const char* kSheetFontFamily = "Liberation Serif";
inline constexpr const char* kSheetFontFallback = "Times New Roman";

// Width of UTF-8 text at `size` points, without kerning. A character the table does not know
// counts as the widest one it does, so a text never comes out wider than measured.
double TextWidth(std::string_view text, FontFace face, double size);

// How far the typeface reaches above and below the baseline, at `size` points.
double FontAscent(double size);
double FontDescent(double size);

}  // namespace dc
