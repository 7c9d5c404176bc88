#pragma once

#include <cstddef>
#include <string>

namespace dc {

// Room for the longest text of any double (a subnormal: "0," and 323 zeros before its digits)
// and some scratch space after it.
inline constexpr size_t kDecimalTextCapacity = 384;

// The text of x as the cards show it: at most 15 significant digits, a decimal comma,
// trailing zeros of the fraction dropped, never an exponent (0,0000001 rather than 1E-7).
// Independent of the locale.
std::string DecimalText(double x);

// The same text written to `out`, which has room for kDecimalTextCapacity characters; returns
// the end of the text (no terminating zero). For callers that write many numbers.
char* WriteDecimalText(double x, char* out);

// The same text appended to `out`.
void AppendDecimalText(std::string& out, double x);

}  // namespace dc
