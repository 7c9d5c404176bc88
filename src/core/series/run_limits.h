#pragma once

namespace dc {

// What a run can be asked for: the action sets, the levels and the card numbers, and the size
// of a card. Every face and the series key take them from here.
inline constexpr int kActionSetCount = 7;
inline constexpr int kLevelCount = 3;
inline constexpr int kFirstCardNumber = 1;
inline constexpr int kLargestCardNumber = 9999;
inline constexpr int kExamplesPerCard = 12;

constexpr bool ValidAction(int action) {
  return action >= 1 && action <= kActionSetCount;
}
constexpr bool ValidLevel(int level) {
  return level >= 1 && level <= kLevelCount;
}
constexpr bool ValidCardNumber(int number) {
  return number >= kFirstCardNumber && number <= kLargestCardNumber;
}

}  // namespace dc
