#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/run/card.h"
#include "core/run/run_context.h"
#include "core/series/series_key.h"

namespace dc {

// Builds one example of (action set, kind) into the record and closes it.
using ExampleMaker = void (*)(RunContext& ctx, int action, int kind);

struct CardRunRequest {
  int action = 1;                // action set 1..7
  int level = 1;                 // 1..3
  int beg_number = 1;            // first card number
  int end_number = 1;            // last card number
  std::optional<uint64_t> seed;  // none: seeded from the clock, below kSeriesSeedLimit
  // The whole series the range is part of, when it is narrower: its cards before beg_number
  // are drawn without being written, so each card comes out as it did in the whole run.
  // 0: the range is the series.
  int series_first = 0;
  int series_last = 0;
  // What builds one example: the generators' MakeExample, or a stand-in in tests. Required.
  ExampleMaker make_example = nullptr;

  // The first and last card of the series the range belongs to.
  int SeriesFirst() const { return series_first > 0 ? series_first : beg_number; }
  int SeriesLast() const { return series_last > 0 ? series_last : end_number; }
};

// What the window shows around a run. Every hook is optional.
class CardRunObserver {
 public:
  virtual ~CardRunObserver() = default;
  // The range is valid and the cards are about to be made.
  virtual void RunStarting() {}
  virtual void ProgressMaximum(int /*maximum*/) {}
  // Called after every example.
  virtual void ProgressPosition(int /*position*/) {}
  // The example just made, with its kind, operands, sign and answer (and the generators'
  // scratch fields) in `ctx`.
  virtual void ExampleMade(const RunContext& /*ctx*/) {}
};

// What receives the cards of a run as they are made: a writer of an output, or the run model.
// The hooks come in order: RunStarting once, then for each card CardStarted, ExampleAdded for
// each example and CardFinished. A run that fails stops after the last example made.
class CardSink {
 public:
  virtual ~CardSink() = default;
  virtual void RunStarting() {}
  virtual void CardStarted(int /*action*/, int /*number*/) {}
  virtual void ExampleAdded(const Example& /*example*/) {}
  virtual void CardFinished(const Card& /*card*/) {}
};

enum class CardRunOutcome {
  kNothingToDo,  // the last card number is below the first: nothing was touched
  kCompleted,
  kFailed,  // an example could not be completed; the sink has what was made so far
};

struct CardRunResult {
  CardRunOutcome outcome = CardRunOutcome::kNothingToDo;
  std::string error;  // set when failed
  uint64_t seed = 0;  // the seed the run used
  // The key that brings the series back; none when the seed is too large for a key.
  std::optional<SeriesKey> key;
};

// Makes one card per number of the range and hands each to `sink` (when given).
CardRunResult RunCards(const CardRunRequest& request, RunContext& ctx, CardSink* sink,
                       CardRunObserver* observer = nullptr);

// The same run seen only through `observer`: the same draws, the same examples, nothing kept.
CardRunResult RunExamples(const CardRunRequest& request, RunContext& ctx,
                          CardRunObserver& observer);

// A request for the cards first..last of a key's series (the whole series by default).
CardRunRequest SeriesRequest(const SeriesKey& key, ExampleMaker make_example);

// Fills ctx.KindOrder[1..12] with a random permutation of the kinds 1..12.
void ShuffleKinds(RunContext& ctx);

}  // namespace dc
