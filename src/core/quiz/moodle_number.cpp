/*
 * Checks a printed answer against the form [-]digits[,digits] and, when it matches, returns it
 * with the comma changed to a point.
 */
#include "core/quiz/moodle_number.h"

namespace dc {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the run of digits at the start of `text`.
size_t DigitCount(std::string_view text) {
  size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  return count;
}

}  // namespace

std::optional<std::string> MoodleNumberText(std::string_view printed) {
  std::string_view rest = printed;
  if (rest.starts_with('-')) rest.remove_prefix(1);
  const size_t whole = DigitCount(rest);
  // A bare "-" and ",5" fail here. "12," fails below because the fraction has no digits, and
  // "1,2,3" fails because the digits stop before the end.
  if (whole == 0) return std::nullopt;
  rest.remove_prefix(whole);
  if (!rest.empty()) {
    if (rest.front() != ',') return std::nullopt;
    rest.remove_prefix(1);
    const size_t fraction = DigitCount(rest);
    if (fraction == 0 || fraction != rest.size()) return std::nullopt;
  }
  std::string text(printed);
  if (const size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}

}  // namespace dc
