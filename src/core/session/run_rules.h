#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/run/card_run.h"
#include "core/series/series_key.h"

namespace dc {

// What a teacher asks for: the action set, the level and the cards first..last.
struct RunChoice {
  int action = 1;
  int level = 1;
  int first = 1;
  int last = 1;

  bool operator==(const RunChoice&) const = default;
};

// Why a run is not made.
enum class RefusalReason {
  kAction,         // the action set is not 1..7
  kLevel,          // the level is not 1..3
  kCardNumber,     // a card number is not 1..9999
  kReversedRange,  // the last card comes before the first
  kActionNotKeys,  // a key is in force and the set is not its own
  kLevelNotKeys,   // ... the level is not its own
  kOutsideSeries,  // ... the cards lie beyond its series
};

struct RunRefusal {
  RefusalReason reason = RefusalReason::kCardNumber;
  // The key in force, for the refusals that name it.
  std::optional<SeriesKey> key;
  RunChoice choice;

  // The Russian words for the teacher.
  std::string Text() const;
  bool operator==(const RunRefusal&) const = default;
};

// Whether the choice lies within the limits of a run (and its range is not reversed).
std::optional<RunRefusal> CheckChoice(const RunChoice& choice);

// The series rule: which cards a choice gives, or why none.
//
// Without a key the choice makes a new series (drawn from `seed`, or the clock). With a key in
// force, the choice must name the key's own set and level, and cards within its series: it
// then gives exactly those cards of the series, drawn as in the whole run. A choice beyond the
// series is refused: the cards would carry the numbers of printed ones and differ from them.
using RunDecision = std::variant<CardRunRequest, RunRefusal>;
RunDecision DecideRun(const RunChoice& choice, const std::optional<SeriesKey>& key,
                      std::optional<uint64_t> seed, ExampleMaker make_example);

// The choice a key names: its set, level and whole series.
RunChoice ChoiceOfKey(const SeriesKey& key);

// The request for the cards of a choice drawn from `seed` (none: from the clock), as a new
// series, without a check: for a choice already held to the rules, or a test's own.
CardRunRequest RequestOf(const RunChoice& choice, std::optional<uint64_t> seed,
                         ExampleMaker make_example);

}  // namespace dc
