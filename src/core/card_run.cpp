#include "core/card_run.h"

#include <stdexcept>
#include <string>

#include "core/decimal_text.h"
#include "core/example.h"

namespace dc {
namespace {

constexpr int kExamplesPerCard = 12;
constexpr const char* kNoBreakSpace = "\u00A0";

void WriteCard(RunContext& ctx, int action, ExampleMaker make_example, Document& cards,
               Document& answers, CardRunObserver* observer, int beg_number) {
  const std::string card_id = std::to_string(action) + "." + std::to_string(ctx.CardNo) + ".";
  cards.SetStyle(TextStyle::kBoldItalic);
  answers.SetStyle(TextStyle::kBoldItalic);
  cards.AppendLine("Вариант " + card_id);
  answers.AppendLine(card_id);

  ShuffleKinds(ctx);
  std::string answer_line;
  for (ctx.ExampleNo = 1; ctx.ExampleNo <= kExamplesPerCard; ++ctx.ExampleNo) {
    make_example(ctx, action, ctx.KindOrder[ctx.ExampleNo]);
    const std::string number = std::to_string(ctx.ExampleNo);
    answer_line += number + ")" + kNoBreakSpace + DecimalText(ctx.Answer);
    cards.Append(number + ") " + DecimalText(ctx.OperandA));
    const bool plain_sign = ctx.SignText == " + " || ctx.SignText == " - ";
    cards.SetStyle(plain_sign ? TextStyle::kRegular : TextStyle::kBold);
    cards.Append(ctx.SignText);
    cards.SetStyle(TextStyle::kRegular);
    cards.Append(DecimalText(ctx.OperandB));
    const bool last = ctx.ExampleNo == kExamplesPerCard;
    cards.Append(last ? ".\r\n" : ";\r\n");
    answer_line += last ? "." : "; ";
    if (observer) {
      observer->ExampleMade(ctx);
      observer->ProgressPosition((ctx.CardNo - beg_number) * kExamplesPerCard + ctx.ExampleNo);
    }
  }
  answers.AppendLine(answer_line);
  cards.AppendLine("");
  answers.AppendLine("");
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

CardRunResult RunCards(const CardRunRequest& request, RunContext& ctx, Document& cards,
                       Document& answers, CardRunObserver* observer) {
  if (request.make_example == nullptr) {
    throw std::invalid_argument("RunCards: no example maker in the request");
  }
  CardRunResult result;
  if (request.end_number < request.beg_number) return result;
  if (observer) observer->RunStarting();
  cards.SetAlignment(Alignment::kLeft);
  cards.Clear();
  answers.Clear();

  const int action = request.action;
  ctx.ActionType = action;
  ctx.Level = request.level;
  ctx.BegNumber = request.beg_number;
  ctx.EndNumber = request.end_number;
  if (observer) {
    observer->ProgressPosition(0);
    observer->ProgressMaximum((request.end_number - request.beg_number + 1) * kExamplesPerCard);
  }
  result.seed = request.seed ? *request.seed : SeedFromClock();
  ctx.Rng.Seed(result.seed);

  try {
    for (ctx.CardNo = request.beg_number; ctx.CardNo <= request.end_number; ++ctx.CardNo) {
      WriteCard(ctx, action, request.make_example, cards, answers, observer, request.beg_number);
    }
  } catch (const ExampleError& error) {
    result.outcome = CardRunOutcome::kFailed;
    result.error = error.what();
    return result;
  }
  result.outcome = CardRunOutcome::kCompleted;
  return result;
}

}  // namespace dc
