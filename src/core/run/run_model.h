#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/run/card.h"
#include "core/run/card_run.h"
#include "core/series/series_key.h"

namespace dc {

// The result of a run as data: what was asked, the key of its series, and every card with its
// examples and answers. Every output is written from it: the panes, the RTF files, the text,
// JSON Lines, the sheets, the page. About 400 bytes a card: 4 MB for 9999 cards.
struct CardRun {
  int action = 1;
  int level = 1;
  int first = 1;  // the cards made
  int last = 1;
  int series_first = 1;  // the series they belong to
  int series_last = 1;
  uint64_t seed = 0;
  std::optional<SeriesKey> key;  // none when the seed is too large for a key
  std::vector<Card> cards;       // first..last, the complete ones

  CardRunOutcome outcome = CardRunOutcome::kNothingToDo;
  std::string error;  // why the run failed
  // A failed run: the card it stopped in, with the examples made before the failure.
  std::optional<Card> unfinished;
  int unfinished_examples = 0;

  bool Completed() const { return outcome == CardRunOutcome::kCompleted; }
  // The cards are part of a wider series.
  bool NarrowerThanSeries() const { return first != series_first || last != series_last; }
};

// Runs the request and keeps every card.
CardRun MakeCardRun(const CardRunRequest& request, RunContext& ctx,
                    CardRunObserver* observer = nullptr);

// Tells `sink` of every card of the run in order, as the run itself told it: a failed run
// ends with the examples of the unfinished card.
void ReplayRun(const CardRun& run, CardSink& sink);

}  // namespace dc
