/*
 * Converts text for Windows-1251 output. NextCodePoint decodes one UTF-8 sequence at a time, and
 * ToCp1251 maps the code point to a byte by trying ASCII, then the contiguous range, then a scan
 * of the 64-entry table.
 */
#include "core/documents/cp1251.h"

#include <array>

namespace dc {
namespace {

// Code points of the bytes 0x80..0xBF of Windows-1251 (0 where the byte is unassigned).
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

}  // namespace

std::optional<unsigned char> ToCp1251(char32_t code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  // Code points 0x0410..0x044F map in order onto bytes 0xC0..0xFF, so 0x0415 gives 0xC5.
  if (code_point >= 0x0410 && code_point <= 0x044F) {
    return static_cast<unsigned char>(0xC0 + (code_point - 0x0410));
  }
  for (size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] != 0 && kUpperHalf[i] == code_point) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

char32_t NextCodePoint(std::string_view text, size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return U'\uFFFD';
  }
  // Every continuation byte must lie inside the text: a two-byte lead at i = 0 needs a size of at
  // least 2.
  bool valid = i + static_cast<size_t>(extra) < text.size();
  for (int k = 1; valid && k <= extra; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) valid = false;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Only the lead byte is passed over, so the bytes after it are read again; a stray continuation
  // byte matches no lead pattern and becomes a U+FFFD of its own.
  if (!valid) {
    ++i;
    return U'\uFFFD';
  }
  // The bytes 0xD0 0x90 give (0x10 << 6) | 0x10 = 0x0410, and i moves on by 2.
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace dc
