/*
 * Maps signs to their printed texts through one table indexed by the enum value, and gives an
 * example's numbers as text through DecimalText.
 */
#include "core/run/card.h"

#include "core/decimal/decimal_text.h"

namespace dc {
namespace {

constexpr std::array<std::string_view, 4> kSignTexts = {" + ", " - ", " \u00B7 ", " : "};

}  // namespace

std::string_view SignText(Sign sign) {
  return kSignTexts[static_cast<size_t>(sign)];
}

std::optional<Sign> SignOf(std::string_view sign_text) {
  for (size_t i = 0; i < kSignTexts.size(); ++i) {
    // The match is exact, spaces included: "+" without its spaces gives nothing.
    if (kSignTexts[i] == sign_text) return static_cast<Sign>(i);
  }
  return std::nullopt;
}

std::string Example::AText() const {
  return DecimalText(a);
}

std::string Example::BText() const {
  return DecimalText(b);
}

std::string Example::AnswerText() const {
  return DecimalText(answer);
}

}  // namespace dc
