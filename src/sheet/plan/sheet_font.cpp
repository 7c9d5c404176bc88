/*
 * Measures text as the sheets' typeface sets it, from tables of advance widths for ranges of
 * characters, decoding the UTF-8 on the way, so laying out needs no font engine.
 */
#include "sheet/plan/sheet_font.h"

#include <cstdint>

namespace dc {
namespace {

// Widths for the characters low to high, indexed by code minus low; a zero entry marks a width not
// known.
struct GlyphRange {
  char32_t low;
  char32_t high;
  const uint16_t* widths;
};

#include "sheet/plan/sheet_font_metrics_table.inc"

// The next character of UTF-8 text; a byte that starts no valid sequence stands for itself.
char32_t NextCharacter(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 1;
  char32_t code = lead;
  // The lead byte gives the length. For "д", 0xD0 0xB4 decodes as (0x10 << 6) | 0x34 = 0x434.
  if (lead >= 0xF0) {
    length = 4;
    code = lead & 0x07u;
  } else if (lead >= 0xE0) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xC0) {
    length = 2;
    code = lead & 0x1Fu;
  }
  // ASCII, a continuation byte with no lead, or a sequence cut off by the end of the text consumes
  // a single byte.
  if (length == 1 || at + static_cast<size_t>(length) > text.size()) {
    ++at;
    return lead;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<size_t>(i));
    if ((next & 0xC0u) != 0x80u) {
      ++at;
      return lead;
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  at += static_cast<size_t>(length);
  return code;
}

template <size_t N>
int WidthUnits(const GlyphRange (&ranges)[N], int widest, char32_t code) {
  // Searches the ranges in turn; a code found in none of them, or with a zero width, counts as the
  // widest.
  for (const GlyphRange& range : ranges) {
    if (code >= range.low && code <= range.high) {
      const int width = range.widths[code - range.low];
      return width > 0 ? width : widest;
    }
  }
  return widest;
}

}  // namespace

double TextWidth(std::string_view text, FontFace face, double size) {
  long units = 0;
  for (size_t at = 0; at < text.size();) {
    const char32_t code = NextCharacter(text, at);
    units += face == FontFace::kBold ? WidthUnits(kBoldRanges, kBoldWidest, code)
                                     : WidthUnits(kRegularRanges, kRegularWidest, code);
  }
  return static_cast<double>(units) * size / kUnitsPerEm;
}

double FontAscent(double size) {
  return kAscent * size / kUnitsPerEm;
}

double FontDescent(double size) {
  return kDescent * size / kUnitsPerEm;
}

}  // namespace dc
