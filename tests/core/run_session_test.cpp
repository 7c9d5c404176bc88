// The state between a teacher's commands, as the window and the page keep it.
#include "core/session/run_session.h"

#include <gtest/gtest.h>

#include "generators/dispatch_table.h"

namespace dc {
namespace {

CardRun Made(const RunSession& session, std::optional<uint64_t> seed = 7) {
  RunContext ctx;
  return MakeCardRun(std::get<CardRunRequest>(session.Decide(seed, MakeExample)), ctx);
}

TEST(RunSession, ARunShownIsSavedUnderItsOwnNames) {
  RunSession session;
  session.ChooseAction(5);
  session.ChooseLevel(2);
  session.ChooseRange(3, 10);
  EXPECT_FALSE(session.CanSave());
  session.Show(Made(session));
  EXPECT_TRUE(session.CanSave());
  // The names follow the run shown, not the fields changed since.
  session.ChooseRange(1, 1);
  EXPECT_EQ(session.ShownFileName(SavedFile::kCards, ".rtf"), "ДДД_3-10_средний_примеры.rtf");
  EXPECT_EQ(session.ShownFileName(SavedFile::kAnswers, ""), "ДДД_3-10_средний_ответы");
  EXPECT_EQ(session.ShownKeyText(), FormatSeriesKey(*session.Shown()->key));
  EXPECT_EQ(session.ShownStatusText(), "Готово. Ключ серии: " + session.ShownKeyText());
}

TEST(RunSession, AnotherLevelKeepsTheRunShownButNotForSaving) {
  RunSession session;
  session.ChooseAction(1);
  session.Show(Made(session));
  session.ChooseLevel(3);
  ASSERT_NE(session.Shown(), nullptr);
  EXPECT_FALSE(session.CanSave());
  session.ChooseAction(2);
  EXPECT_EQ(session.Shown(), nullptr);
  EXPECT_FALSE(session.CanSave());
}

TEST(RunSession, AKeyStaysInForceUntilItsSetOrLevelChanges) {
  RunSession session;
  session.TakeKey(SeriesKey{7, 3, 1, 30, 99});
  EXPECT_EQ(session.Choice(), (RunChoice{7, 3, 1, 30}));
  session.ChooseRange(17, 17);
  const CardRun card = Made(session, std::nullopt);
  EXPECT_EQ(card.seed, 99u);
  EXPECT_EQ(card.series_first, 1);
  EXPECT_EQ(card.series_last, 30);
  session.Show(card);
  EXPECT_EQ(session.ShownStatusText(),
            "Готово: карточка 17 из серии 1–30. Ключ серии: " + session.ShownKeyText());
  // Beyond the series: refused until the teacher leaves it.
  session.ChooseRange(25, 31);
  EXPECT_EQ(std::get<RunRefusal>(session.Decide(1, MakeExample)).reason,
            RefusalReason::kOutsideSeries);
  session.LeaveSeries();
  EXPECT_TRUE(std::holds_alternative<CardRunRequest>(session.Decide(1, MakeExample)));
  // Another level drops the key.
  session.TakeKey(SeriesKey{7, 3, 1, 30, 99});
  session.ChooseLevel(2);
  EXPECT_FALSE(session.KeyInForce());
}

// Another set while a key is in force: the key goes, and so does the run shown; the next run is
// a new series of the new set, as random as any, and a range beyond the old series is no longer
// refused. Coming back to the key's set and level does not bring the key back.
TEST(RunSession, AnotherSetDropsTheKeyAndTheRunShown) {
  RunSession session;
  const SeriesKey key{4, 2, 5, 12, 4321};
  session.TakeKey(key);
  session.Show(Made(session, std::nullopt));
  ASSERT_TRUE(session.CanSave());
  session.ChooseAction(5);
  EXPECT_FALSE(session.KeyInForce());
  EXPECT_EQ(session.Shown(), nullptr);
  EXPECT_FALSE(session.CanSave());
  EXPECT_EQ(session.Choice(), (RunChoice{5, 2, 5, 12}));
  session.ChooseRange(1, 40);
  const CardRun run = Made(session, 77);
  EXPECT_EQ(run.action, 5);
  EXPECT_EQ(run.seed, 77u);
  EXPECT_EQ(run.series_first, 1);
  EXPECT_EQ(run.series_last, 40);
  session.ChooseAction(4);
  session.ChooseRange(5, 12);
  EXPECT_FALSE(session.KeyInForce());
  EXPECT_NE(Made(session, std::nullopt).seed, 4321u);
}

TEST(RunSession, TheStatusLineNamesTheCardsOfTheSeries) {
  RunSession session;
  session.TakeKey(SeriesKey{2, 1, 10, 20, 5});
  session.ChooseRange(12, 14);
  session.Show(Made(session, std::nullopt));
  EXPECT_EQ(session.ShownStatusText(),
            "Готово: карточки 12–14 из серии 10–20. Ключ серии: " + session.ShownKeyText());
  // A seed too large for a key: the run has none.
  RunSession keyless;
  keyless.ChooseAction(1);
  keyless.Show(Made(keyless, uint64_t{1} << 40));
  EXPECT_EQ(keyless.ShownStatusText(), "Готово.");
  EXPECT_EQ(keyless.ShownKeyText(), "");
}

}  // namespace
}  // namespace dc
