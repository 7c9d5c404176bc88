/*
 * Reads a pupil's typed text into a normal decimal text, or into the reason it is refused.
 * ReadTypedNumber checks the length in characters, trims blanks of several kinds from both ends,
 * takes off one sign, then scans the rest once, counting digits and decimal signs and noting
 * blanks and other characters. The first check that fails decides the reason. A text that passes
 * is split at its decimal sign and rebuilt without trailing fraction zeros and without a sign on
 * zero.
 */
#include "core/decimal/typed_number.h"

#include <algorithm>

namespace dc {
namespace {

// The blanks a phone or a copied text may put around a number: ASCII spaces and tabs, the
// no-break space, the figure, thin and narrow no-break spaces.
constexpr std::string_view kBlanks[] = {
    " ", "\t", "\n", "\r", "\v", "\f", "\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\x89", "\xE2\x80\xAF"};
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // "−"

// The length of the blank `text` starts with, 0 when it starts with none.
size_t BlankAt(std::string_view text) {
  for (const std::string_view blank : kBlanks) {
    if (text.starts_with(blank)) return blank.size();
  }
  return 0;
}

size_t BlankBefore(std::string_view text) {
  for (const std::string_view blank : kBlanks) {
    if (text.ends_with(blank)) return blank.size();
  }
  return 0;
}

// Loops because several blanks may stand together, such as a no-break space after a tab.
std::string_view TrimBlanks(std::string_view text) {
  while (const size_t length = BlankAt(text)) text.remove_prefix(length);
  while (const size_t length = BlankBefore(text)) text.remove_suffix(length);
  return text;
}

// UTF-8 characters: every byte but the continuation bytes starts one.
size_t CharacterCount(std::string_view text) {
  // Counting characters rather than bytes makes the length limit the same for ASCII and multibyte
  // text.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsDecimalSign(char c) {
  return c == ',' || c == '.';
}

// The sign `text` starts with (its length, 0 for none) and whether it is a minus.
size_t SignAt(std::string_view text, bool& negative) {
  negative = false;
  if (text.starts_with('+')) return 1;
  negative = true;
  if (text.starts_with('-')) return 1;
  if (text.starts_with(kMinusSign)) return kMinusSign.size();
  negative = false;
  return 0;
}

// A number in exponent form, its exponent possibly missing: "2e5", "2,5E-3", "2e".
bool IsExponentForm(std::string_view body) {
  // An empty exponent passes all_of, so "2e" counts; "e5" does not, having no mantissa.
  const size_t e = body.find_first_of("eE");
  if (e == std::string_view::npos || e == 0) return false;
  const std::string_view mantissa = body.substr(0, e);
  if (!std::all_of(mantissa.begin(), mantissa.end(),
                   [](char c) { return IsDigit(c) || IsDecimalSign(c); }) ||
      std::none_of(mantissa.begin(), mantissa.end(), IsDigit)) {
    return false;
  }
  std::string_view exponent = body.substr(e + 1);
  bool negative = false;
  exponent.remove_prefix(SignAt(exponent, negative));
  return std::all_of(exponent.begin(), exponent.end(), IsDigit);
}

TypedNumber NotANumber(TextId reason) {
  TypedNumber number;
  number.kind = TypedNumber::Kind::kNotANumber;
  number.reason = reason;
  return number;
}

}  // namespace

TypedNumber ReadTypedNumber(std::string_view typed) {
  // The length is checked before trimming, so surrounding blanks count toward it.
  if (CharacterCount(typed) > kTypedNumberMaxLength) return NotANumber(TextId::kAnswerTooLong);
  std::string_view body = TrimBlanks(typed);
  if (body.empty()) return TypedNumber{};
  bool negative = false;
  // Only one sign is taken: in "--5" the second minus is another character, and "- 5" is refused
  // as kAnswerSpaceInside.
  body.remove_prefix(SignAt(body, negative));

  size_t digits = 0;
  size_t decimal_signs = 0;
  bool blank = false;
  bool other = false;
  for (size_t i = 0; i < body.size();) {
    if (const size_t length = BlankAt(body.substr(i))) {
      blank = true;
      i += length;
      continue;
    }
    const char c = body[i++];
    if (IsDigit(c)) {
      ++digits;
    } else if (IsDecimalSign(c)) {
      ++decimal_signs;
    } else {
      other = true;
    }
  }
  // The reasons are tried in a fixed order: "2 a" is refused for the letter, not for the blank.
  if (other) {
    return NotANumber(IsExponentForm(body) ? TextId::kAnswerExponent : TextId::kAnswerNotDigits);
  }
  if (blank) return NotANumber(TextId::kAnswerSpaceInside);
  if (decimal_signs > 1) return NotANumber(TextId::kAnswerTwoCommas);
  // "-", "+" and "," are refused here.
  if (digits == 0) return NotANumber(TextId::kAnswerNoDigits);

  const size_t decimal_sign = std::min(body.find_first_of(",."), body.size());
  const std::string_view whole = body.substr(0, decimal_sign);
  // With no decimal sign, decimal_sign equals body.size() and fraction is empty.
  std::string_view fraction = body.substr(std::min(decimal_sign + 1, body.size()));
  if (whole.empty()) return NotANumber(TextId::kAnswerNoWholePart);
  if (decimal_sign < body.size() && fraction.empty()) return NotANumber(TextId::kAnswerNoFraction);
  // "0" and "0,5" pass; "02" and "00" do not.
  if (whole.size() > 1 && whole.front() == '0') return NotANumber(TextId::kAnswerLeadingZero);

  while (fraction.ends_with('0')) fraction.remove_suffix(1);
  TypedNumber number;
  number.kind = TypedNumber::Kind::kNumber;
  // "-0,00" reads as "0", so it equals a typed "0".
  const bool zero = whole == "0" && fraction.empty();
  if (negative && !zero) number.normal += '-';
  number.normal += whole;
  if (!fraction.empty()) {
    number.normal += ',';
    number.normal += fraction;
  }
  return number;
}

}  // namespace dc
