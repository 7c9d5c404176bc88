/*
 * Writes the card and answer documents from a run's callbacks. RunStarting clears both documents;
 * CardStarted writes the headers and empties the answer line; ExampleAdded appends one example to
 * the cards and its answer to the answer line; CardFinished writes that line followed by blank
 * lines. Each sink is skipped whenever it Discards. RunCards drives the writer during a run, and
 * WriteRunDocuments passes a recorded run through ReplayRun to the same writer.
 */
#include "core/documents/card_documents.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "core/decimal/decimal_text.h"
#include "core/documents/card_texts.h"

namespace dc {
namespace {

char* PutInteger(char* out, int value) {
  return std::to_chars(out, out + 16, value).ptr;
}

template <size_t N>
char* Put(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + N - 1;
}

// Room for a number, its position and the punctuation around them.
constexpr size_t kPieceCapacity = kDecimalTextCapacity + 32;

}  // namespace

void CardDocumentsWriter::RunStarting() {
  cards_.SetAlignment(Alignment::kLeft);
  cards_.Clear();
  answers_.Clear();
}

void CardDocumentsWriter::CardStarted(int action, int number) {
  if (!cards_.Discards()) {
    cards_.SetStyle(TextStyle::kBoldItalic);
    cards_.AppendLine(CardHeaderText(action, number));
  }
  if (!answers_.Discards()) {
    answers_.SetStyle(TextStyle::kBoldItalic);
    answers_.AppendLine(AnswersHeaderText(action, number));
  }
  answer_line_.clear();
}

// Each piece is written into a buffer of its own and handed over whole.
void CardDocumentsWriter::ExampleAdded(const Example& example) {
  // Positions count from 1, so the twelfth example ends with a full stop.
  const bool last = example.position == kExamplesPerCard;
  char text[kPieceCapacity];
  auto piece = [&text](const char* end) {
    return std::string_view(text, static_cast<size_t>(end - text));
  };

  // The answer at position 3 with value 2,5 gives "3)", a no-break space, then "2,5; ".
  if (!answers_.Discards()) {
    char* out = Put(PutInteger(text, example.position), ")\u00A0");
    out = WriteDecimalText(example.answer, out);
    out = last ? Put(out, ".") : Put(out, "; ");
    answer_line_ += piece(out);
  }
  if (cards_.Discards()) return;

  char* out = Put(PutInteger(text, example.position), ") ");
  cards_.Append(piece(WriteDecimalText(example.a, out)));
  // Only plus and minus stay regular; any other sign is set in bold.
  const bool plain_sign = example.sign == Sign::kPlus || example.sign == Sign::kMinus;
  cards_.SetStyle(plain_sign ? TextStyle::kRegular : TextStyle::kBold);
  cards_.Append(SignText(example.sign));
  cards_.SetStyle(TextStyle::kRegular);
  out = WriteDecimalText(example.b, text);
  cards_.Append(piece(last ? Put(out, ".\r\n") : Put(out, ";\r\n")));
}

void CardDocumentsWriter::CardFinished(const Card& /*card*/) {
  if (!answers_.Discards()) {
    // The answer line is written only once the card is finished, so one answers line holds all
    // twelve answers.
    answers_.AppendLine(answer_line_);
    answers_.AppendLine("");
  }
  if (!cards_.Discards()) cards_.AppendLine("");
}

CardRunResult RunCards(const CardRunRequest& request, RunContext& ctx, DocumentSink& cards,
                       DocumentSink& answers, CardRunObserver* observer) {
  CardDocumentsWriter writer(cards, answers);
  return RunCards(request, ctx, &writer, observer);
}

void WriteRunDocuments(const CardRun& run, DocumentSink& cards, DocumentSink& answers) {
  CardDocumentsWriter writer(cards, answers);
  ReplayRun(run, writer);
}

}  // namespace dc
