#include "core/card_run.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/decimal_text.h"
#include "core/example.h"

namespace dc {
namespace {

constexpr int kExamplesPerCard = 12;
constexpr std::string_view kNoBreakSpace = "\u00A0";

void AppendInteger(std::string& out, int value) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Runs the cards one after another and writes them into the documents, when there are any.
// The texts are built in buffers that live as long as the run, so a card allocates nothing
// once the first few are written.
class CardWriter {
 public:
  CardWriter(const CardRunRequest& request, DocumentSink* cards, DocumentSink* answers,
             CardRunObserver* observer)
      : request_(request), cards_(cards), answers_(answers), observer_(observer) {}

  void WriteCard(RunContext& ctx) {
    if (cards_) WriteHeaders(ctx);
    ShuffleKinds(ctx);
    answer_line_.clear();
    for (ctx.ExampleNo = 1; ctx.ExampleNo <= kExamplesPerCard; ++ctx.ExampleNo) {
      request_.make_example(ctx, request_.action, ctx.KindOrder[ctx.ExampleNo]);
      if (cards_) WriteExample(ctx);
      if (observer_) {
        observer_->ExampleMade(ctx);
        observer_->ProgressPosition((ctx.CardNo - request_.beg_number) * kExamplesPerCard +
                                    ctx.ExampleNo);
      }
    }
    if (cards_) {
      answers_->AppendLine(answer_line_);
      cards_->AppendLine("");
      answers_->AppendLine("");
    }
  }

 private:
  void WriteHeaders(const RunContext& ctx) {
    constexpr std::string_view kVariant = "Вариант ";
    cards_->SetStyle(TextStyle::kBoldItalic);
    answers_->SetStyle(TextStyle::kBoldItalic);
    piece_ = kVariant;
    AppendInteger(piece_, request_.action);
    piece_ += '.';
    AppendInteger(piece_, ctx.CardNo);
    piece_ += '.';
    cards_->AppendLine(piece_);
    answers_->AppendLine(std::string_view(piece_).substr(kVariant.size()));
  }

  void WriteExample(const RunContext& ctx) {
    const bool last = ctx.ExampleNo == kExamplesPerCard;
    AppendInteger(answer_line_, ctx.ExampleNo);
    answer_line_ += ')';
    answer_line_ += kNoBreakSpace;
    AppendDecimalText(answer_line_, ctx.Answer);
    answer_line_ += last ? "." : "; ";

    piece_.clear();
    AppendInteger(piece_, ctx.ExampleNo);
    piece_ += ") ";
    AppendDecimalText(piece_, ctx.OperandA);
    cards_->Append(piece_);
    const bool plain_sign = ctx.SignText == " + " || ctx.SignText == " - ";
    cards_->SetStyle(plain_sign ? TextStyle::kRegular : TextStyle::kBold);
    cards_->Append(ctx.SignText);
    cards_->SetStyle(TextStyle::kRegular);
    piece_.clear();
    AppendDecimalText(piece_, ctx.OperandB);
    piece_ += last ? ".\r\n" : ";\r\n";
    cards_->Append(piece_);
  }

  const CardRunRequest& request_;
  DocumentSink* cards_;
  DocumentSink* answers_;
  CardRunObserver* observer_;
  std::string piece_;
  std::string answer_line_;
};

CardRunResult Run(const CardRunRequest& request, RunContext& ctx, DocumentSink* cards,
                  DocumentSink* answers, CardRunObserver* observer) {
  if (request.make_example == nullptr) {
    throw std::invalid_argument("RunCards: no example maker in the request");
  }
  CardRunResult result;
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
    observer->ProgressMaximum((request.end_number - request.beg_number + 1) * kExamplesPerCard);
  }
  result.seed = request.seed ? *request.seed : SeedFromClock();
  ctx.Rng.Seed(result.seed);

  CardWriter writer(request, cards, answers, observer);
  try {
    for (ctx.CardNo = request.beg_number; ctx.CardNo <= request.end_number; ++ctx.CardNo) {
      writer.WriteCard(ctx);
    }
  } catch (const ExampleError& error) {
    result.outcome = CardRunOutcome::kFailed;
    result.error = error.what();
    return result;
  }
  result.outcome = CardRunOutcome::kCompleted;
  return result;
}

}  // namespace

void ShuffleKinds(RunContext& ctx) {
  for (int i = 1; i <= kExamplesPerCard; ++i) {
    int kind = 0;
    bool taken = true;
    while (taken) {
      kind = ctx.Random(kExamplesPerCard) + 1;
      taken = false;
      for (int j = 1; j < i; ++j) taken = taken || ctx.KindOrder[j] == kind;
    }
    ctx.KindOrder[i] = static_cast<uint8_t>(kind);
  }
}

CardRunResult RunCards(const CardRunRequest& request, RunContext& ctx, DocumentSink& cards,
                       DocumentSink& answers, CardRunObserver* observer) {
  return Run(request, ctx, &cards, &answers, observer);
}

CardRunResult RunExamples(const CardRunRequest& request, RunContext& ctx,
                          CardRunObserver& observer) {
  return Run(request, ctx, nullptr, nullptr, &observer);
}

}  // namespace dc
