#include "core/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dc {

std::string DecimalText(double x) {
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  // Round to 15 significant digits: d.dddddddddddddde±XX, correctly rounded from the binary
  // value, whatever the locale.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
  const std::string text(buffer, result.ptr);
  const bool negative = text[0] == '-';
  const size_t mantissa_start = negative ? 1 : 0;
  const size_t e_pos = text.find('e');
  std::string digits;
  for (size_t i = mantissa_start; i < e_pos; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const int exponent = std::atoi(text.c_str() + e_pos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // The value is 0.d1d2d3... * 10^(exponent + 1): the first `whole_digits` digits form
  // the whole part.
  const int whole_digits = exponent + 1;
  std::string out = negative ? "-" : "";
  if (whole_digits <= 0) {
    out += "0,";
    out.append(static_cast<size_t>(-whole_digits), '0');
    out += digits;
  } else if (static_cast<size_t>(whole_digits) >= digits.size()) {
    out += digits;
    out.append(static_cast<size_t>(whole_digits) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(whole_digits));
    out += ',';
    out += digits.substr(static_cast<size_t>(whole_digits));
  }
  return out;
}

}  // namespace dc
