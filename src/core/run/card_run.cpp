/*
 * Runs a range of cards. RunCards checks the request, seeds ctx.Rng, and draws and drops the
 * series' cards before the range. For each card in the range it shuffles the kinds, calls the
 * example maker once per example, and records each example into a Card for the sink. ctx carries
 * the shared state (card and example numbers, kind order, operands), so each card's draws depend
 * on all draws before it. An ExampleError ends the run as kFailed with its message; other
 * exceptions pass through.
 */
#include "core/run/card_run.h"

#include <stdexcept>
#include <string>

#include "core/run/example.h"

namespace dc {
namespace {

// The example just made in `ctx`, as the card keeps it.
Example RecordOf(const RunContext& ctx) {
  const std::optional<Sign> sign = SignOf(ctx.SignText);
  // A sign text outside SignOf's table becomes an ExampleError, so the run fails rather than
  // storing a wrong sign.
  if (!sign) throw ExampleError("unknown sign '" + ctx.SignText + "'");
  Example example;
  example.position = static_cast<uint8_t>(ctx.ExampleNo);
  // KindOrder is indexed by ExampleNo, 1..kExamplesPerCard, the same 1-based slots ShuffleKinds
  // fills.
  example.kind = ctx.KindOrder[static_cast<size_t>(ctx.ExampleNo)];
  example.sign = *sign;
  example.a = ctx.OperandA;
  example.b = ctx.OperandB;
  example.answer = ctx.Answer;
  return example;
}

// Makes one card into `card`, telling `sink` (when there is one) and `observer` of each step.
void MakeCard(const CardRunRequest& request, RunContext& ctx, Card& card, CardSink* sink,
              CardRunObserver* observer) {
  card.number = ctx.CardNo;
  if (sink) sink->CardStarted(request.action, ctx.CardNo);
  ShuffleKinds(ctx);
  for (ctx.ExampleNo = 1; ctx.ExampleNo <= kExamplesPerCard; ++ctx.ExampleNo) {
    request.make_example(ctx, request.action, ctx.KindOrder[ctx.ExampleNo]);
    // One Card object is reused for the whole range; each example slot is overwritten in turn
    // before CardFinished is called.
    Example& example = card.examples[static_cast<size_t>(ctx.ExampleNo - 1)];
    example = RecordOf(ctx);
    if (sink) sink->ExampleAdded(example);
    if (observer) {
      observer->ExampleMade(ctx);
      // The position counts examples from the start of the range. With beg_number 5, the third
      // example of card 6 gives (6 - 5) * 12 + 3 = 15.
      observer->ProgressPosition((ctx.CardNo - request.beg_number) * kExamplesPerCard +
                                 ctx.ExampleNo);
    }
  }
  if (sink) sink->CardFinished(card);
}

// Draws a card of the series before the range: the same draws, nothing told.
void DrawCard(const CardRunRequest& request, RunContext& ctx) {
  ShuffleKinds(ctx);
  for (ctx.ExampleNo = 1; ctx.ExampleNo <= kExamplesPerCard; ++ctx.ExampleNo) {
    // Every example is made rather than skipped, so the maker uses up the same random numbers it
    // would in the whole run.
    request.make_example(ctx, request.action, ctx.KindOrder[ctx.ExampleNo]);
  }
}

}  // namespace

CardRunResult RunCards(const CardRunRequest& request, RunContext& ctx, CardSink* sink,
                       CardRunObserver* observer) {
  if (request.make_example == nullptr) {
    throw std::invalid_argument("RunCards: no example maker in the request");
  }
  // With series 1..30, a range of 5..10 passes, while 0..10 or 5..31 throws. A series_last of 0
  // puts no upper limit on the range.
  if (request.series_first > request.beg_number ||
      (request.series_last > 0 && request.series_last < request.end_number)) {
    throw std::invalid_argument("RunCards: the range lies outside its series");
  }
  CardRunResult result;
  // An empty range returns kNothingToDo before any hook is called or ctx is changed.
  if (request.end_number < request.beg_number) return result;
  if (observer) observer->RunStarting();
  if (sink) sink->RunStarting();

  ctx.ActionType = request.action;
  ctx.Level = request.level;
  ctx.BegNumber = request.beg_number;
  ctx.EndNumber = request.end_number;
  if (observer) {
    observer->ProgressPosition(0);
    observer->ProgressMaximum((request.end_number - request.beg_number + 1) * kExamplesPerCard);
  }
  // The key is built from SeriesFirst and SeriesLast, not from the range, so reprinting part of a
  // series gives the whole series' key.
  result.seed = request.seed ? *request.seed : SeriesSeedFromClock();
  ctx.Rng.Seed(result.seed);
  result.key = SeriesKeyOf(request.action, request.level, request.SeriesFirst(),
                           request.SeriesLast(), result.seed);

  try {
    // These cards must be drawn in order from the seeded state; skipping them would change every
    // card of the range.
    for (ctx.CardNo = request.SeriesFirst(); ctx.CardNo < request.beg_number; ++ctx.CardNo) {
      DrawCard(request, ctx);
    }
    Card card;
    for (ctx.CardNo = request.beg_number; ctx.CardNo <= request.end_number; ++ctx.CardNo) {
      MakeCard(request, ctx, card, sink, observer);
    }
  } catch (const ExampleError& error) {
    result.outcome = CardRunOutcome::kFailed;
    result.error = error.what();
    return result;
  }
  result.outcome = CardRunOutcome::kCompleted;
  return result;
}

CardRunResult RunExamples(const CardRunRequest& request, RunContext& ctx,
                          CardRunObserver& observer) {
  return RunCards(request, ctx, static_cast<CardSink*>(nullptr), &observer);
}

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
      kind = ctx.Random(kExamplesPerCard) + 1;
    } while (placed & (1u << kind));
    placed |= 1u << kind;
    ctx.KindOrder[i] = static_cast<uint8_t>(kind);
  }
}

}  // namespace dc
