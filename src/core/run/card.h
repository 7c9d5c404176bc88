#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/series/run_limits.h"

namespace dc {

// The sign of an example, as the closing step writes it.
enum class Sign : uint8_t { kPlus, kMinus, kTimes, kDivide };

// " + ", " - ", " · ", " : ": the sign with the spaces around it, as the documents print it.
std::string_view SignText(Sign sign);
// The sign a SignText names; nothing for any other text.
std::optional<Sign> SignOf(std::string_view sign_text);

// One example of a card as the run made it: where it stands, its kind, and the stored values
// of its operands and answer. Every text of it is DecimalText of a stored value, so the texts
// are made when they are written, never kept.
struct Example {
  uint8_t position = 0;  // 1..12 on its card
  uint8_t kind = 0;      // 1..12
  Sign sign = Sign::kPlus;
  double a = 0;
  double b = 0;
  double answer = 0;

  std::string AText() const;
  std::string BText() const;
  std::string AnswerText() const;
  bool operator==(const Example&) const = default;
};

// One card: its number and its twelve examples in the order printed.
struct Card {
  int32_t number = 0;
  std::array<Example, kExamplesPerCard> examples{};

  bool operator==(const Card&) const = default;
};

}  // namespace dc
