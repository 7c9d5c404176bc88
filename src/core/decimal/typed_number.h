#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/texts/text_id.h"

namespace dc {

// A typed text longer than this many characters is not read as a number.
inline constexpr size_t kTypedNumberMaxLength = 64;

// A number as a pupil types it, read into one normal decimal text so that two numbers are equal
// exactly when their texts are.
//
// Read as a number: digits with one decimal comma or point ("2,5", "2.5"), blanks (spaces,
// tabs, no-break spaces) around it, a leading "+" or "-" (or "−"), trailing zeros after the
// decimal sign ("2,50", "3,0"). Refused, with the reason the pupil is shown: a blank inside
// ("2 5", "1 600"), two decimal signs, letters and other signs, an exponent ("2e5", "2e"), a
// decimal sign without digits before it (",5": the whole part is written, 0,5) or after it
// ("5,"), a leading zero ("02,5", "00"), no digits at all ("-", ","), more than
// kTypedNumberMaxLength characters.
struct TypedNumber {
  enum class Kind { kEmpty, kNumber, kNotANumber };

  Kind kind = Kind::kEmpty;
  // kNumber: "-" for a negative value, the whole part without leading zeros, then a comma and
  // the fraction without trailing zeros when there is one ("2,5", "3", "0", "-0,05"). Zero has
  // no sign.
  std::string normal;
  // kNotANumber: why the text is not a number, a key of the catalogue.
  TextId reason = TextId::kAnswerNotDigits;
};

// Reads `typed`, a UTF-8 text. Only blanks, or nothing, is kEmpty.
TypedNumber ReadTypedNumber(std::string_view typed);

}  // namespace dc
