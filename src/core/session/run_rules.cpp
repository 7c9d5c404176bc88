/*
 * Applies the run rules. CheckChoice holds a choice to the limits in run_limits, and DecideRun
 * adds the series rule for a key in force, building the CardRunRequest through RequestOf.
 * RunRefusal::Text turns a refusal into the teacher's message.
 */
#include "core/session/run_rules.h"

#include "core/series/run_limits.h"
#include "core/texts/texts.h"

namespace dc {

std::string RunRefusal::Text() const {
  switch (reason) {
    case RefusalReason::kAction:
      return dc::Text(TextId::kActionNumbers, {kActionSetCount});
    case RefusalReason::kLevel:
      return dc::Text(TextId::kLevelNumbers, {kLevelCount});
    case RefusalReason::kCardNumber:
      return dc::Text(TextId::kCardNumbers, {kFirstCardNumber, kLargestCardNumber});
    case RefusalReason::kReversedRange:
      return dc::Text(TextId::kReversedRange);
    case RefusalReason::kActionNotKeys:
      // Without a key, the key's value is given as 0.
      return dc::Text(TextId::kActionNotKeys, {choice.action, key ? key->action : 0});
    case RefusalReason::kLevelNotKeys:
      return dc::Text(TextId::kLevelNotKeys, {choice.level, key ? key->level : 0});
    case RefusalReason::kOutsideSeries:
      return dc::Text(TextId::kOutsideSeries,
                      {key ? key->first_card : 0, key ? key->last_card : 0});
  }
  return {};
}

std::optional<RunRefusal> CheckChoice(const RunChoice& choice) {
  RunRefusal refusal;
  refusal.choice = choice;
  // The checks run in this order and only the first failure is reported, so a choice with both a
  // bad action and a bad level is refused for the action.
  if (!ValidAction(choice.action)) {
    refusal.reason = RefusalReason::kAction;
  } else if (!ValidLevel(choice.level)) {
    refusal.reason = RefusalReason::kLevel;
  } else if (!ValidCardNumber(choice.first) || !ValidCardNumber(choice.last)) {
    refusal.reason = RefusalReason::kCardNumber;
  } else if (choice.last < choice.first) {
    refusal.reason = RefusalReason::kReversedRange;
  } else {
    return std::nullopt;
  }
  return refusal;
}

RunDecision DecideRun(const RunChoice& choice, const std::optional<SeriesKey>& key,
                      std::optional<uint64_t> seed, ExampleMaker make_example) {
  if (auto refusal = CheckChoice(choice)) {
    // The key in force is attached even to a refusal for the limits.
    refusal->key = key;
    return *refusal;
  }
  CardRunRequest request = RequestOf(choice, seed, make_example);
  if (!key) return request;
  // The refusal starts as kOutsideSeries, so the range test below needs no reason of its own.
  RunRefusal refusal{RefusalReason::kOutsideSeries, key, choice};
  if (choice.action != key->action) {
    refusal.reason = RefusalReason::kActionNotKeys;
    return refusal;
  }
  if (choice.level != key->level) {
    refusal.reason = RefusalReason::kLevelNotKeys;
    return refusal;
  }
  // Example: a key for cards 1..30 accepts 5..8 but refuses 25..35.
  if (choice.first < key->first_card || choice.last > key->last_card) return refusal;
  // On success the key's seed replaces `seed`, and the series bounds become the key's, while
  // beg_number and end_number stay the choice's.
  request.seed = key->seed;
  request.series_first = key->first_card;
  request.series_last = key->last_card;
  return request;
}

CardRunRequest RequestOf(const RunChoice& choice, std::optional<uint64_t> seed,
                         ExampleMaker make_example) {
  CardRunRequest request;
  request.action = choice.action;
  request.level = choice.level;
  request.beg_number = choice.first;
  request.end_number = choice.last;
  request.seed = seed;
  request.make_example = make_example;
  return request;
}

RunChoice ChoiceOfKey(const SeriesKey& key) {
  return RunChoice{key.action, key.level, key.first_card, key.last_card};
}

}  // namespace dc
