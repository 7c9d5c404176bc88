#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/run/card.h"
#include "core/series/run_limits.h"
#include "core/texts/text_id.h"

namespace dc {

// The mark of one typed answer. A text that is not a number, and an empty field, get no mark:
// the pupil is told why and may type it again.
enum class Mark : uint8_t { kRight, kWrong, kEmpty, kNotANumber };

struct AnswerMark {
  Mark mark = Mark::kEmpty;
  // What is shown beside the answer, a key of the catalogue: "Верно", "Неверно", "Нет ответа",
  // or for kNotANumber why the text is not a number ("Уберите пробел внутри числа.").
  TextId shown = TextId::kMarkEmpty;

  std::string ShownText() const;
  bool operator==(const AnswerMark&) const = default;
};

// Marks the pupil's `typed` text against `printed`, the answer as the card prints it
// (DecimalText of the stored value). The two are compared as decimal texts, digit for digit,
// after ReadTypedNumber (typed_number.h) has brought both to one form: "2.50" is right for
// "2,5", "0,30000000000000004" wrong for "0,3". Blanks around the number, a leading "+", a
// decimal point and trailing zeros after the decimal sign do not change the mark.
AnswerMark MarkAnswer(std::string_view typed, std::string_view printed);

// The marks of a card's answers, in the order printed, and how many are right.
struct CardMarks {
  std::array<AnswerMark, kExamplesPerCard> marks{};
  int right = 0;

  // "Верно 7 из 12".
  std::string ScoreText() const;
};

// Marks the twelve typed answers of `card`, typed[i] for its i-th example as printed.
CardMarks MarkCard(const Card& card, const std::array<std::string_view, kExamplesPerCard>& typed);

}  // namespace dc
