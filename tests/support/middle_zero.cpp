/*
 * Joins the whole and fraction digits, trims zeros at both ends and looks for a zero left inside:
 * 1,005 gives "1005", which has one.
 */
#include "support/middle_zero.h"

#include <string>

namespace dc::test {

bool HasMiddleZero(const Printed& p) {
  const std::string digits = std::to_string(p.whole) + p.fraction;
  const size_t first = digits.find_first_not_of('0');
  const size_t last = digits.find_last_not_of('0');
  if (first == std::string::npos) return false;
  return digits.substr(first, last - first + 1).find('0') != std::string::npos;
}

}  // namespace dc::test
