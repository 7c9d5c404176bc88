#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dc {

// A number as Moodle reads an answer: "-2.5" for the printed "-2,5". Only a plain decimal is
// taken (an optional minus, digits, and a comma with digits after it); anything else gives
// nothing, since Moodle's GIFT reader takes an answer it cannot read as a number for "any
// answer is right".
std::optional<std::string> MoodleNumberText(std::string_view printed);

}  // namespace dc
