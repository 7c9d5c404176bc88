#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/texts/text_id.h"

namespace dc {

// Every text the window, the page and the command line show of their own (not the toolkit's
// standard buttons and dialogs), and the texts printed on the cards and sheets, live in one
// catalogue keyed by meaning. The catalogue in force is the Russian one; a translation is
// another table of the same keys, replacing it as a whole.
//
// A text may hold places %1 .. %9 for the values it is given.

// An argument of a text: a number or a piece of text.
class TextArg {
 public:
  TextArg(std::string_view text) : value_(text) {}
  TextArg(const std::string& text) : value_(text) {}
  TextArg(const char* text) : value_(text) {}
  TextArg(int number) : value_(std::to_string(number)) {}
  TextArg(long number) : value_(std::to_string(number)) {}
  TextArg(long long number) : value_(std::to_string(number)) {}
  TextArg(unsigned long number) : value_(std::to_string(number)) {}
  TextArg(unsigned long long number) : value_(std::to_string(number)) {}

  const std::string& Value() const { return value_; }

 private:
  std::string value_;
};

// The text of `id` as the catalogue holds it, places and all.
std::string_view TextOf(TextId id);
// Its key in the catalogue ("status.done"), by which the page finds it.
std::string_view TextKey(TextId id);
// The text with %1, %2, ... replaced by the arguments in order ("%%" is a plain "%").
std::string Text(TextId id, std::initializer_list<TextArg> args = {});

// "1 карточка", "2 карточки", "5 карточек": a count of cards in words.
std::string CardCountText(long long count);

// The whole catalogue as a JSON object from key to text, for the page.
std::string TextsAsJson();

}  // namespace dc
