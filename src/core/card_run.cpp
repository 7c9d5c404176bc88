/*
 * Turns a run request into cards of twelve generated examples each, optionally writing them into a
 * cards document and an answers document and reporting each example to an observer. Run checks the
 * request, seeds the context's generator, and first draws the series' earlier cards silently, so
 * the requested range gets the same examples it would get in a run of the whole series. CardWriter
 * then handles each card: it writes the headers, shuffles the example kinds into ctx.KindOrder,
 * asks the request's maker for each example and writes the result. State travels through the
 * shared RunContext: CardNo and ExampleNo are set here before each make_example call, and the
 * maker's results (Answer, OperandA, SignText, OperandB) are read back from it.
 */
#include "core/card_run.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/decimal_text.h"
#include "core/example.h"

namespace dc {
namespace {

constexpr int kExamplesPerCard = 12;

// Writes the digits of value and returns their end; the caller needs 16 bytes of room, more than
// any int takes.
char* PutInteger(char* out, int value) {
  return std::to_chars(out, out + 16, value).ptr;
}

// Copies a string literal without its terminating zero, N - 1 bytes, and returns the end; the
// caller provides the room.
template <size_t N>
char* Put(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + N - 1;
}

// Room for a number, its position and the punctuation around them.
constexpr size_t kPieceCapacity = kDecimalTextCapacity + 32;

// Runs the cards one after another and writes them into the documents, when there are any.
// The texts are built in buffers that live as long as the run, so a card allocates nothing
// once the first few are written.
class CardWriter {
 public:
  // request is held by reference, so it must outlive the writer, as it does inside Run.
  CardWriter(const CardRunRequest& request, DocumentSink* cards, DocumentSink* answers,
             CardRunObserver* observer)
      : request_(request), cards_(cards), answers_(answers), observer_(observer) {}

  // The shuffle and the maker both draw from ctx whether or not documents are written, so a card
  // written without sinks uses up the same draws as a written one.
  void WriteCard(RunContext& ctx) {
    if (cards_) WriteHeaders(ctx);
    ShuffleKinds(ctx);
    answer_line_.clear();
    for (ctx.ExampleNo = 1; ctx.ExampleNo <= kExamplesPerCard; ++ctx.ExampleNo) {
      // KindOrder is indexed from 1, like ExampleNo, which runs from 1 to 12.
      request_.make_example(ctx, request_.action, ctx.KindOrder[ctx.ExampleNo]);
      if (cards_) WriteExample(ctx);
      if (observer_) {
        observer_->ExampleMade(ctx);
        // Counts examples from the first requested card: example 5 of card beg_number + 1 is
        // position 12 + 5 = 17.
        observer_->ProgressPosition((ctx.CardNo - request_.beg_number) * kExamplesPerCard +
                                    ctx.ExampleNo);
      }
    }
    // When cards_ is set, answers_ is used too; Run is given either both sinks or neither.
    if (cards_) {
      answers_->AppendLine(answer_line_);
      cards_->AppendLine("");
      answers_->AppendLine("");
    }
  }

 private:
  void WriteHeaders(const RunContext& ctx) {
    char text[64];
    // id marks where the shared part begins: for action 2 and card 7 the cards get "Вариант 2.7."
    // and the answers get "2.7.".
    char* const id = Put(text, "Вариант ");
    char* out = PutInteger(id, request_.action);
    *out++ = '.';
    out = PutInteger(out, ctx.CardNo);
    *out++ = '.';
    cards_->SetStyle(TextStyle::kBoldItalic);
    answers_->SetStyle(TextStyle::kBoldItalic);
    cards_->AppendLine(std::string_view(text, static_cast<size_t>(out - text)));
    answers_->AppendLine(std::string_view(id, static_cast<size_t>(out - id)));
  }

  // Each piece is written into a buffer of its own and handed over whole.
  void WriteExample(const RunContext& ctx) {
    // The last example ends with a full stop, the others with a semicolon.
    const bool last = ctx.ExampleNo == kExamplesPerCard;
    char text[kPieceCapacity];
    auto piece = [&text](const char* end) {
      return std::string_view(text, static_cast<size_t>(end - text));
    };

    // An answer of 2,5 at position 3 gives "3)", a no-break space, then "2,5; ", all on one
    // growing answer line.
    char* out = Put(PutInteger(text, ctx.ExampleNo), ")\u00A0");
    out = WriteDecimalText(ctx.Answer, out);
    out = last ? Put(out, ".") : Put(out, "; ");
    answer_line_ += piece(out);

    out = Put(PutInteger(text, ctx.ExampleNo), ") ");
    cards_->Append(piece(WriteDecimalText(ctx.OperandA, out)));
    // Only the plain plus and minus texts stay regular; any other sign text is bold, and the style
    // returns to regular for the second operand.
    const bool plain_sign = ctx.SignText == " + " || ctx.SignText == " - ";
    cards_->SetStyle(plain_sign ? TextStyle::kRegular : TextStyle::kBold);
    cards_->Append(ctx.SignText);
    cards_->SetStyle(TextStyle::kRegular);
    // The buffer is reused for OperandB once the first piece has been appended.
    out = WriteDecimalText(ctx.OperandB, text);
    // The "\r\n" ends the line in the sink, so each example takes one card line.
    cards_->Append(piece(last ? Put(out, ".\r\n") : Put(out, ";\r\n")));
  }

  const CardRunRequest& request_;
  DocumentSink* cards_;
  DocumentSink* answers_;
  CardRunObserver* observer_;
  std::string answer_line_;  // kept from card to card, so it grows only on the first ones
};

// Throws invalid_argument for a request without a maker or with a range outside its series;
// returns a failed result when a maker throws ExampleError.
CardRunResult Run(const CardRunRequest& request, RunContext& ctx, DocumentSink* cards,
                  DocumentSink* answers, CardRunObserver* observer) {
  if (request.make_example == nullptr) {
    throw std::invalid_argument("RunCards: no example maker in the request");
  }
  // A series_last of 0 or less skips the upper check; a series_first of 0 or less always passes
  // the lower one.
  if (request.series_first > request.beg_number ||
      (request.series_last > 0 && request.series_last < request.end_number)) {
    throw std::invalid_argument("RunCards: the range lies outside its series");
  }
  CardRunResult result;
  // An empty range returns before the observer hears anything, with the result left as
  // constructed.
  if (request.end_number < request.beg_number) return result;
  if (observer) observer->RunStarting();
  if (cards) {
    cards->SetAlignment(Alignment::kLeft);
    cards->Clear();
    answers->Clear();
  }

  ctx.ActionType = request.action;
  ctx.Level = request.level;
  ctx.BegNumber = request.beg_number;
  ctx.EndNumber = request.end_number;
  if (observer) {
    observer->ProgressPosition(0);
    // Three cards, from 3 to 5, give a maximum of 36.
    observer->ProgressMaximum((request.end_number - request.beg_number + 1) * kExamplesPerCard);
  }
  // The seed actually used is returned either way, so a clock-seeded run can be repeated.
  result.seed = request.seed ? *request.seed : SeriesSeedFromClock();
  ctx.Rng.Seed(result.seed);
  // Series bounds of 0 or less default to the requested range, so no cards are drawn silently.
  const int series_first = request.series_first > 0 ? request.series_first : request.beg_number;
  const int series_last = request.series_last > 0 ? request.series_last : request.end_number;
  result.key = SeriesKeyOf(request.action, request.level, series_first, series_last, result.seed);

  CardWriter writer(request, cards, answers, observer);
  try {
    // Cards from the series' first up to beg_number are drawn with no sinks and no observer, only
    // to move ctx.Rng to where a run of the whole series would have it.
    CardWriter drawer(request, nullptr, nullptr, nullptr);
    for (ctx.CardNo = series_first; ctx.CardNo < request.beg_number; ++ctx.CardNo) {
      drawer.WriteCard(ctx);
    }
    for (ctx.CardNo = request.beg_number; ctx.CardNo <= request.end_number; ++ctx.CardNo) {
      writer.WriteCard(ctx);
    }
  } catch (const ExampleError& error) {
    // An ExampleError stops the run at that example; the documents keep what was already written,
    // and any other exception passes to the caller.
    result.outcome = CardRunOutcome::kFailed;
    result.error = error.what();
    return result;
  }
  result.outcome = CardRunOutcome::kCompleted;
  return result;
}

}  // namespace

// The request covers the whole series of key with its seed, so running it draws that series again.
CardRunRequest SeriesRequest(const SeriesKey& key, ExampleMaker make_example) {
  CardRunRequest request;
  request.action = key.action;
  request.level = key.level;
  request.beg_number = key.first_card;
  request.end_number = key.last_card;
  request.seed = key.seed;
  request.series_first = key.first_card;
  request.series_last = key.last_card;
  request.make_example = make_example;
  return request;
}

void ShuffleKinds(RunContext& ctx) {
  // Draw a kind until it is one not yet placed on the card; the placed ones as bits.
  unsigned placed = 0;
  for (int i = 1; i <= kExamplesPerCard; ++i) {
    int kind = 0;
    do {
      // Kinds are numbered from 1, like KindOrder's positions; a kind already placed is drawn
      // again, so no kind repeats on a card.
      kind = ctx.Random(kExamplesPerCard) + 1;
    } while (placed & (1u << kind));
    placed |= 1u << kind;
    ctx.KindOrder[i] = static_cast<uint8_t>(kind);
  }
}

CardRunResult RunCards(const CardRunRequest& request, RunContext& ctx, DocumentSink& cards,
                       DocumentSink& answers, CardRunObserver* observer) {
  return Run(request, ctx, &cards, &answers, observer);
}

// With no sinks, only the observer learns of each example.
CardRunResult RunExamples(const CardRunRequest& request, RunContext& ctx,
                          CardRunObserver& observer) {
  return Run(request, ctx, nullptr, nullptr, &observer);
}

}  // namespace dc
