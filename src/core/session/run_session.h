#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/documents/file_names.h"
#include "core/run/run_model.h"
#include "core/series/series_key.h"
#include "core/session/run_rules.h"

namespace dc {

// The state a face keeps between a teacher's commands, the same under the window and the
// page: the choices, the key in force and the run shown.
//
// A key taken in stays in force while the set and level are its own: a range within its
// series then gives exactly those cards of the series, and a range beyond it is refused until
// the teacher leaves the series. Another set or level drops the key.
class RunSession {
 public:
  const RunChoice& Choice() const { return choice_; }
  // The set or the level chosen: the key in force, if any, is dropped.
  void ChooseAction(int action);
  void ChooseLevel(int level);
  void ChooseRange(int first, int last);

  // Takes the key in: its set, level and series become the choice, and the key is in force.
  void TakeKey(const SeriesKey& key);
  const std::optional<SeriesKey>& KeyInForce() const { return key_; }
  // The next run makes a new series of the choice.
  void LeaveSeries() { key_.reset(); }

  // What the choice gives now, under the key in force.
  RunDecision Decide(std::optional<uint64_t> seed, ExampleMaker make_example) const;

  // The run the faces show, saved, printed and laid out on sheets; none before a run, after a
  // change of set or level, or after a run that failed.
  const CardRun* Shown() const { return shown_ ? &*shown_ : nullptr; }
  // Keeps the run as the one shown (a failed run only for its documents: nothing to save).
  void Show(CardRun run) {
    shown_ = std::move(run);
    saveable_ = shown_->Completed();
  }
  void ForgetShown() {
    shown_.reset();
    saveable_ = false;
  }
  // The run shown can be saved and printed: it was completed, and no other level has been
  // chosen since (the panes still show it, but its files would be named as not asked).
  bool CanSave() const { return saveable_; }

  // The key printed with the run shown, "3K7Q-M2XP-A9TB", or empty.
  std::string ShownKeyText() const;
  // The name of a file of the run shown, `extension` with its dot (empty for a dialog's
  // proposal): the names tell what the run holds, whatever the choices say by now.
  std::string ShownFileName(SavedFile file, std::string_view extension) const;
  // The status line after the run shown.
  std::string ShownStatusText() const;

 private:
  RunChoice choice_;
  std::optional<SeriesKey> key_;
  std::optional<CardRun> shown_;
  bool saveable_ = false;
};

// "Готово. Ключ серии: …", or "Готово: карточка 17 из серии 1–30. Ключ серии: …" for cards of
// a wider series, or "Готово." for a run without a key.
std::string RunDoneText(const CardRun& run);

}  // namespace dc
