/*
 * Helpers that run a save over a test folder: each stages the cards, then the answers, and
 * publishes only if both staged, keeping the first failure. SaveNextPair also turns the save's
 * notes into text, one line each, so tests can compare what was told.
 */
#include "saved_pair.h"

#include <gtest/gtest.h>

namespace dc::save_tests {

std::optional<save::SaveFailure> SavePair(const fs::path& folder, const Pair& pair,
                                          const save::FileCalls& calls, const std::string& cards,
                                          const std::string& answers) {
  save::AtomicSave save(folder.string(), calls);
  auto failure = save.Stage(cards, {pair.cards});
  if (!failure) failure = save.Stage(answers, {pair.answers});
  if (!failure) failure = save.Publish();
  return failure;
}

NextSave SaveNextPair(const fs::path& folder, const save::FileCalls& calls) {
  save::AtomicSave save(folder.string(), calls);
  NextSave next;
  next.failure = save.Stage(kNextCards, {kNext.cards});
  if (!next.failure) next.failure = save.Stage(kNextAnswers, {kNext.answers});
  if (!next.failure) next.failure = save.Publish();
  // Notes are gathered even when staging or publishing failed.
  for (const save::MendNote& note : save.Notes()) next.told += save::MendNoteText(note) + "\n";
  return next;
}

FolderSnapshot WithoutNextPair(const fs::path& folder) {
  FolderSnapshot after = Snapshot(folder);
  // A missing file reads as empty here, and the erase below drops the entry that [] made.
  EXPECT_EQ(after[kNextCards], kNext.cards);
  EXPECT_EQ(after[kNextAnswers], kNext.answers);
  after.erase(kNextCards);
  after.erase(kNextAnswers);
  return after;
}

std::string RecordIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // With more than one record, which name comes first depends on directory order.
    if (name.starts_with(".decimal-cards-save.")) return name;
  }
  return {};
}

}  // namespace dc::save_tests
