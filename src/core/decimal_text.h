#pragma once

#include <string>

namespace dc {

// The text of x as the cards show it: at most 15 significant digits, a decimal comma,
// trailing zeros of the fraction dropped, never an exponent (0,0000001 rather than 1E-7).
// Independent of the locale.
std::string DecimalText(double x);

}  // namespace dc
