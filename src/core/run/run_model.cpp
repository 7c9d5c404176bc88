/*
 * Turns a card run into data and back. MakeCardRun runs the request with a CardCollector as its
 * sink, which copies each finished card into the CardRun and holds the examples of the card still
 * open. When the run fails, that open card is kept as the unfinished one. ReplayRun later feeds a
 * stored CardRun to any sink in the same order of calls.
 */
#include "core/run/run_model.h"

namespace dc {
namespace {

// Keeps every card as it is made, and the examples of one that is not finished.
class CardCollector : public CardSink {
 public:
  explicit CardCollector(CardRun& run) : run_(run) {}

  void CardStarted(int /*action*/, int number) override {
    open_ = Card{};
    open_.number = number;
    open_examples_ = 0;
  }
  void ExampleAdded(const Example& example) override {
    // open_examples_ counts the examples of the open card and is also the next slot to fill; it is
    // reset at each CardStarted.
    open_.examples[static_cast<size_t>(open_examples_++)] = example;
  }
  void CardFinished(const Card& card) override {
    run_.cards.push_back(card);
    open_examples_ = -1;
  }
  // After a failure: the card the run stopped in.
  void KeepUnfinished() {
    // A value of -1 means the last card started was also finished, so there is nothing to keep.
    if (open_examples_ < 0) return;
    run_.unfinished = open_;
    run_.unfinished_examples = open_examples_;
  }

 private:
  CardRun& run_;
  Card open_;
  int open_examples_ = -1;  // -1: no card open
};

}  // namespace

CardRun MakeCardRun(const CardRunRequest& request, RunContext& ctx, CardRunObserver* observer) {
  CardRun run;
  run.action = request.action;
  run.level = request.level;
  run.first = request.beg_number;
  run.last = request.end_number;
  run.series_first = request.SeriesFirst();
  run.series_last = request.SeriesLast();
  if (request.end_number >= request.beg_number) {
    run.cards.reserve(static_cast<size_t>(request.end_number - request.beg_number + 1));
  }
  CardCollector collector(run);
  const CardRunResult result = RunCards(request, ctx, &collector, observer);
  run.outcome = result.outcome;
  run.error = result.error;
  run.seed = result.seed;
  run.key = result.key;
  if (result.outcome == CardRunOutcome::kFailed) collector.KeepUnfinished();
  return run;
}

void ReplayRun(const CardRun& run, CardSink& sink) {
  if (run.outcome == CardRunOutcome::kNothingToDo) return;
  sink.RunStarting();
  for (const Card& card : run.cards) {
    sink.CardStarted(run.action, card.number);
    for (const Example& example : card.examples) sink.ExampleAdded(example);
    sink.CardFinished(card);
  }
  // The unfinished card gets CardStarted and its examples but no CardFinished, just as in the
  // failed run.
  if (run.unfinished) {
    sink.CardStarted(run.action, run.unfinished->number);
    for (int i = 0; i < run.unfinished_examples; ++i) {
      sink.ExampleAdded(run.unfinished->examples[static_cast<size_t>(i)]);
    }
  }
}

}  // namespace dc
