/*
 * Marks typed answers by reading both the typed text and the printed answer into the normal text
 * ReadTypedNumber produces and comparing the two, and marks a whole card by doing this for each
 * example in printed order while counting the right ones.
 */
#include "core/check/answer_check.h"

#include "core/decimal/typed_number.h"
#include "core/texts/texts.h"

namespace dc {

std::string AnswerMark::ShownText() const {
  return Text(shown);
}

AnswerMark MarkAnswer(std::string_view typed, std::string_view printed) {
  const TypedNumber number = ReadTypedNumber(typed);
  switch (number.kind) {
    case TypedNumber::Kind::kEmpty:
      // Empty and unreadable typed texts return here, before the printed answer is read.
      return {Mark::kEmpty, TextId::kMarkEmpty};
    case TypedNumber::Kind::kNotANumber:
      return {Mark::kNotANumber, number.reason};
    case TypedNumber::Kind::kNumber:
      break;
  }
  // A printed text that does not read as a number equals no typed number.
  const TypedNumber answer = ReadTypedNumber(printed);
  if (answer.kind == TypedNumber::Kind::kNumber && answer.normal == number.normal) {
    return {Mark::kRight, TextId::kMarkRight};
  }
  return {Mark::kWrong, TextId::kMarkWrong};
}

std::string CardMarks::ScoreText() const {
  return Text(TextId::kCheckScore, {right, kExamplesPerCard});
}

CardMarks MarkCard(const Card& card, const std::array<std::string_view, kExamplesPerCard>& typed) {
  CardMarks result;
  for (size_t i = 0; i < result.marks.size(); ++i) {
    result.marks[i] = MarkAnswer(typed[i], card.examples[i].AnswerText());
    if (result.marks[i].mark == Mark::kRight) ++result.right;
  }
  return result;
}

}  // namespace dc
