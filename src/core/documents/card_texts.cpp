/*
 * Builds each printed text of a card: headers and card numbers come from the Text templates filled
 * with the action and card number, while example lines join the operands' own texts around a sign,
 * and answers put the position in front.
 */
#include "core/documents/card_texts.h"

#include "core/texts/texts.h"

namespace dc {

std::string CardHeaderText(int action, int number) {
  return Text(TextId::kCardHeader, {action, number});
}

std::string AnswersHeaderText(int action, int number) {
  return Text(TextId::kAnswersHeader, {action, number});
}

std::string CardNumberText(int action, int number) {
  return Text(TextId::kCardNumber, {action, number});
}

std::string ExampleText(const Example& example, MinusStyle minus) {
  std::string text = example.AText();
  // Only the sheets' style turns a minus into U+2212 with its surrounding spaces; every other
  // sign, and a hyphen minus, comes from SignText.
  if (example.sign == Sign::kMinus && minus == MinusStyle::kTrueMinus) {
    text += " \u2212 ";
  } else {
    text += SignText(example.sign);
  }
  text += example.BText();
  return text;
}

std::string ExampleLineText(const Example& example, MinusStyle minus) {
  return std::to_string(example.position) + ") " + ExampleText(example, minus) +
         (example.position == kExamplesPerCard ? "." : ";");
}

std::string AnswerItemText(const Example& example) {
  return std::to_string(example.position) + ") " + example.AnswerText();
}

}  // namespace dc
