#pragma once

#include <string>
#include <string_view>

#include "core/documents/text_buffer.h"
#include "core/run/card.h"
#include "core/run/run_model.h"

namespace dc {

// GIFT question files (UTF-8 text) for Moodle: each card gets a category of its own
// ("…/Вариант 7.17") holding a numerical question for each of its examples.

// `text` with a backslash before every character GIFT reads as markup: ~ = # { } : and the
// backslash itself.
std::string GiftEscaped(std::string_view text);

// "$CATEGORY: <category>" and an empty line: the questions after it go into `category`
// ("$course$/Десятичные дроби/…"), which Moodle takes as it stands.
void AppendGiftCategory(std::string_view category, std::string& out);

// "::<title>::<text> {#<answer>:0}" and an empty line: a numerical question only the exact
// answer fills (tolerance 0). `answer` is the answer as printed, with its decimal comma; the
// file holds it with a point. Writes nothing and returns false when it is not a plain decimal
// number.
bool AppendGiftNumericalQuestion(std::string_view title, std::string_view text,
                                 std::string_view answer, std::string& out);

// Card `card` of action set `action`: the category "<category>/Вариант 7.17", then a question
// "Вариант 7.17, пример 5" for each example, "0,512 · 78,125 =" with the true minus sign, as
// the sheets print it.
bool AppendGiftCard(std::string_view category, int action, const Card& card, std::string& out);

// The whole file of a run's complete cards, written card by card. False when an answer could
// not be written: the text then stops before that card and must not be saved.
bool WriteGift(const CardRun& run, TextBuffer& out);
bool WriteGift(const CardRun& run, std::string& out);

}  // namespace dc
