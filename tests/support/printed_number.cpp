/*
 * Reads printed card numbers back as digits and makes exact integers of them: Parse checks and
 * splits the text at the comma, the Printed methods count digits or scale by a power of ten.
 */
#include "support/printed_number.h"

namespace dc::test {

int Printed::LeadingZeros() const {
  int zeros = 0;
  while (zeros < Places() && fraction[zeros] == '0') ++zeros;
  return zeros;
}

int Printed::SignificantDigits() const {
  // A zero whole part is left out: 0,047 gives "047", whose first non-zero digit leaves 2.
  const std::string digits = (whole == 0 ? "" : std::to_string(whole)) + fraction;
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

Wide Printed::ScaledWide(int places) const {
  Wide value = whole;
  for (int i = 0; i < places; ++i) {
    // Missing fraction digits count as zeros: 12,5 to 3 places goes 12 → 125 → 1250 → 12500.
    value = value * 10 + (i < Places() ? fraction[i] - '0' : 0);
  }
  return value;
}

Printed Parse(const std::string& text) {
  Printed p;
  p.text = text;
  const size_t comma = text.find(',');
  const std::string whole = text.substr(0, comma);
  // An empty or over-long whole part leaves valid false before stoll sees it.
  if (whole.empty() || whole.size() > 15) return p;
  for (char ch : whole) {
    if (ch < '0' || ch > '9') return p;
  }
  p.whole = std::stoll(whole);
  if (comma != std::string::npos) {
    p.fraction = text.substr(comma + 1);
    // "3," or "1,50" stays invalid.
    if (p.fraction.empty() || p.fraction.back() == '0') return p;
    for (char ch : p.fraction) {
      if (ch < '0' || ch > '9') return p;
    }
  }
  p.valid = true;
  return p;
}

Wide WidePowerOfTen(int k) {
  Wide value = 1;
  for (int i = 0; i < k; ++i) value *= 10;
  return value;
}

}  // namespace dc::test
