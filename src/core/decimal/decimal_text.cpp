#include "core/decimal/decimal_text.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <version>

namespace dc {
namespace {

// The shortcut below relies on its multiplication being rounded once, to double.
static_assert(FLT_EVAL_METHOD == 0);

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Powers of ten whose exponents add up to any count of trailing zeros up to 15.
constexpr std::pair<uint64_t, int> kZeroSteps[] = {{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}};

// Digits are held in buffers of twice this size and texts are written with this much room to
// spare, so that the short copies below are fixed-size moves that stay inline.
constexpr int kChunk = 24;
static_assert(kDecimalTextCapacity >= 1 + 2 + 323 + 17 + kChunk);

// The bits of x. Some standard libraries (Emscripten's) have no std::bit_cast yet.
uint64_t BitsOf(double x) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<uint64_t>(x);
#else
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
#endif
}

// x in scientific notation with 15 significant digits, rounded correctly from its binary
// value: "d.dddddddddddddde-XXX". Where the standard library has no floating-point
// std::to_chars (Emscripten's), its printf rounds the same way; the reader below takes the
// digits alone, so the decimal point printf writes does not matter.
const char* WriteScientific(double x, char* text, size_t size) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(text, text + size, x, std::chars_format::scientific, 14).ptr;
#else
  const int length = std::snprintf(text, size, "%.14e", x);
  return text + length;
#endif
}

// Copies `count` <= kChunk characters; `from` and `to` have kChunk of them.
char* CopyShort(char* to, const char* from, int count) {
  std::memcpy(to, from, kChunk);
  return to + count;
}

char* Zeros(char* to, int count) {
  if (count <= kChunk) {
    std::memset(to, '0', kChunk);
  } else {
    std::memset(to, '0', static_cast<size_t>(count));
  }
  return to + count;
}

// Lays out the significant digits `digits` (no trailing zero, at most 17, in a buffer of
// 2 * kChunk) of a value whose first `whole_digits` digits form the whole part: 0,000ddd or
// ddd000 or dd,dd.
char* LayOut(const char* digits, int count, int whole_digits, char* out) {
  if (whole_digits <= 0) {
    *out++ = '0';
    *out++ = ',';
    return CopyShort(Zeros(out, -whole_digits), digits, count);
  }
  if (whole_digits >= count) return Zeros(CopyShort(out, digits, count), whole_digits - count);
  out = CopyShort(out, digits, whole_digits);
  *out++ = ',';
  return CopyShort(out, digits + whole_digits, count - whole_digits);
}

// x rounded to 15 significant digits is the integer nearest to x * 10^p, for the p that puts
// that product between 10^14 and 10^15, followed by p places. 10^p is an exact double and the
// product is rounded once, by at most 1/16 (below 2^50 a double's unit is at most 1/8), so
// when the computed product lies within 0.4 of an integer that integer is the nearest to the
// exact one. Returns nullptr where it does not (the product near a half: the general rounding
// below decides) and for values too small or too large for the table.
char* WriteFifteenDigits(double x, char* out) {
  // 10^e <= x < 10^(e + 2) for e = floor(log10 2 * binary exponent).
  const int binary_exponent = static_cast<int>(BitsOf(x) >> 52) - 1023;
  const int decimal_exponent = (binary_exponent * 78913) >> 18;
  int places = 14 - decimal_exponent;
  constexpr int kMostPlaces = static_cast<int>(std::size(kPowersOfTen)) - 1;
  if (places < 0 || places > kMostPlaces) return nullptr;
  double scaled = x * kPowersOfTen[places];
  if (scaled >= 1e15) {
    if (places == 0) return nullptr;
    scaled = x * kPowersOfTen[--places];
  }
  const auto k = static_cast<int64_t>(scaled + 0.5);
  if (std::fabs(scaled - static_cast<double>(k)) > 0.4) return nullptr;
  // Most of the 15 digits are trailing zeros: drop them by halves before writing the rest.
  auto significant = static_cast<uint64_t>(k);
  int zeros = 0;
  for (const auto& [power, count] : kZeroSteps) {
    if (significant % power == 0) {
      significant /= power;
      zeros += count;
    }
  }
  char digits[2 * kChunk];
  const int count =
      static_cast<int>(std::to_chars(digits, digits + kChunk, significant).ptr - digits);
  return LayOut(digits, count, count + zeros - places, out);
}

// Any other value: rounded to 15 significant digits, correctly from the binary value.
char* WriteRounded(double x, char* out) {
  char text[48];  // d.dddddddddddddde-XXX
  const char* end = WriteScientific(x, text, sizeof text);
  const char* e = static_cast<const char*>(std::memchr(text, 'e', static_cast<size_t>(end - text)));
  char digits[2 * kChunk];
  int count = 0;
  for (const char* c = text; c != e; ++c) {
    if (*c >= '0' && *c <= '9') digits[count++] = *c;
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  int exponent = 0;
  const char* exponent_digits = e + 2;
  std::from_chars(exponent_digits, end, exponent);
  if (e[1] == '-') exponent = -exponent;
  return LayOut(digits, count, exponent + 1, out);
}

}  // namespace

char* WriteDecimalText(double x, char* out) {
  if (x == 0) {
    *out = '0';
    return out + 1;
  }
  if (std::isnan(x)) return std::copy_n("NAN", 3, out);
  if (std::isinf(x)) return x < 0 ? std::copy_n("-INF", 4, out) : std::copy_n("INF", 3, out);
  if (x < 0) {
    *out++ = '-';
    x = -x;
  }
  if (char* end = WriteFifteenDigits(x, out)) return end;
  return WriteRounded(x, out);
}

void AppendDecimalText(std::string& out, double x) {
  char buffer[kDecimalTextCapacity];
  out.append(buffer, WriteDecimalText(x, buffer));
}

std::string DecimalText(double x) {
  char buffer[kDecimalTextCapacity];
  return std::string(buffer, WriteDecimalText(x, buffer));
}

}  // namespace dc
