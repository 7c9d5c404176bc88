/*
 * RunSession holds the teacher's current choice, the key in force and the run last shown. The
 * Choose and TakeKey calls edit that state, and Decide passes it to DecideRun without changing it.
 * The Shown accessors give empty text while no run is shown.
 */
#include "core/session/run_session.h"

#include "core/documents/file_names.h"
#include "core/texts/texts.h"

namespace dc {

void RunSession::ChooseAction(int action) {
  choice_.action = action;
  key_.reset();
  ForgetShown();
}

void RunSession::ChooseLevel(int level) {
  choice_.level = level;
  key_.reset();
  saveable_ = false;
}

void RunSession::ChooseRange(int first, int last) {
  // The key stays in force, so DecideRun later holds the new range to the key's series.
  choice_.first = first;
  choice_.last = last;
}

void RunSession::TakeKey(const SeriesKey& key) {
  choice_ = ChoiceOfKey(key);
  key_ = key;
}

RunDecision RunSession::Decide(std::optional<uint64_t> seed, ExampleMaker make_example) const {
  return DecideRun(choice_, key_, seed, make_example);
}

std::string RunSession::ShownKeyText() const {
  return shown_ && shown_->key ? FormatSeriesKey(*shown_->key) : std::string();
}

std::string RunSession::ShownFileName(SavedFile file, std::string_view extension) const {
  if (!shown_) return {};
  return SavedFileName(shown_->action, shown_->first, shown_->last, shown_->level, file, extension);
}

std::string RunSession::ShownStatusText() const {
  return shown_ ? RunDoneText(*shown_) : std::string();
}

std::string RunDoneText(const CardRun& run) {
  if (!run.key) return Text(TextId::kDone);
  const std::string key = FormatSeriesKey(*run.key);
  if (!run.NarrowerThanSeries()) return Text(TextId::kDoneWithKey, {key});
  // Example: cards 3..3 of series 1..20 use kOneCardOfSeries, while cards 3..8 use kCardsOfSeries.
  const std::string cards = run.first == run.last
                                ? Text(TextId::kOneCardOfSeries, {run.first})
                                : Text(TextId::kCardsOfSeries, {run.first, run.last});
  return Text(TextId::kDonePartOfSeries, {cards, run.series_first, run.series_last, key});
}

}  // namespace dc
