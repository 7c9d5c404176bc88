#include "support/hand_card.h"

namespace dc::test {

Card HandCard(int number, const std::array<ExampleRow, kExamplesPerCard>& rows) {
  Card card;
  card.number = number;
  for (size_t i = 0; i < rows.size(); ++i) {
    Example& example = card.examples[i];
    example.position = static_cast<uint8_t>(i + 1);
    example.kind = static_cast<uint8_t>(i + 1);
    example.sign = rows[i].sign;
    example.a = rows[i].a;
    example.b = rows[i].b;
    example.answer = rows[i].answer;
  }
  return card;
}

}  // namespace dc::test
