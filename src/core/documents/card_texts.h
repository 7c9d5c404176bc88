#pragma once

#include <string>

#include "core/run/card.h"

namespace dc {

// The texts of a card as every output prints them.

// "Вариант 7.17.": the header of card 17 of action set 7.
std::string CardHeaderText(int action, int number);
// "7.17.": the same card's header among the answers.
std::string AnswersHeaderText(int action, int number);
// "7.17": the card's number, as a range of cards or a table names it.
std::string CardNumberText(int action, int number);

// The minus as the documents write it (a hyphen, as typed) or as the sheets print it (the
// true minus sign, U+2212).
enum class MinusStyle { kHyphen, kTrueMinus };

// "0,512 · 78,125" or "66,737 − 58": the example without its number.
std::string ExampleText(const Example& example, MinusStyle minus);
// "3) 66,737 − 58;" (or "." after the last example): a line of the card.
std::string ExampleLineText(const Example& example, MinusStyle minus);
// "3) 8,737": the answer with the example's number.
std::string AnswerItemText(const Example& example);

}  // namespace dc
