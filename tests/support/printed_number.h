#pragma once

#include <cstdint>
#include <string>

namespace dc::test {

// Wide enough for the exact product or quotient check of two printed numbers.
using Wide = __int128;

// A number as the cards print it ("12,345"), read back digit by digit. Only a plain
// non-negative decimal with no trailing zero after the comma is valid.
struct Printed {
  std::string text;
  int64_t whole = 0;
  std::string fraction;  // the digits after the comma, empty for a whole number
  bool valid = false;

  int Places() const { return static_cast<int>(fraction.size()); }
  bool IsWhole() const { return fraction.empty(); }
  // Zeros right after the comma.
  int LeadingZeros() const;
  int WholeDigits() const { return static_cast<int>(std::to_string(whole).size()); }
  // Digits without the leading zeros: 0,047 has two, 12,5 has three.
  int SignificantDigits() const;
  // The value times 10^places, exactly; places >= Places().
  Wide ScaledWide(int places) const;
  int64_t Scaled(int places) const { return static_cast<int64_t>(ScaledWide(places)); }
};

Printed Parse(const std::string& text);

// 10^k as a wide integer, and as a 64-bit one for k <= 18.
Wide WidePowerOfTen(int k);
inline int64_t Pow10(int k) {
  return static_cast<int64_t>(WidePowerOfTen(k));
}

}  // namespace dc::test
