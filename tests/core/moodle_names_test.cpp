// The names of a run's Moodle question files and of the categories its questions go to.
#include "core/quiz/moodle_names.h"

#include <gtest/gtest.h>

#include "core/documents/file_names.h"

namespace dc {
namespace {

TEST(MoodleNames, FilesNamedLikeTheRtfPair) {
  EXPECT_EQ(MoodleFileName(7, 1, 30, 2, MoodleFile::kXml), "АДсДД_1-30_средний_moodle.xml");
  EXPECT_EQ(MoodleFileName(1, 3, 10, 1, MoodleFile::kGift), "СДД_3-10_простой_gift.txt");
  EXPECT_EQ(MoodleFileName(5, 9999, 9999, 3, MoodleFile::kGift), "ДДД_9999-9999_сложный_gift.txt");
}

CardRun RunOf(int action, int level, int first, int last, int series_first, int series_last,
              std::optional<SeriesKey> key) {
  CardRun run;
  run.action = action;
  run.level = level;
  run.first = first;
  run.last = last;
  run.series_first = series_first;
  run.series_last = series_last;
  run.key = key;
  return run;
}

TEST(MoodleNames, CategoryNamesTheSeriesAndItsKey) {
  const std::optional<SeriesKey> key = SeriesKeyOf(7, 2, 1, 30, 12345);
  ASSERT_TRUE(key);
  const std::string key_text = FormatSeriesKey(*key);
  EXPECT_EQ(MoodleCategory(RunOf(7, 2, 1, 30, 1, 30, key)),
            "$course$/Десятичные дроби/АДсДД средний 1–30 " + key_text);
  // Card 17 printed again belongs to the same series.
  EXPECT_EQ(MoodleCategory(RunOf(7, 2, 17, 17, 1, 30, key)),
            "$course$/Десятичные дроби/АДсДД средний 1–30 " + key_text);
  // A seed too large for a key.
  EXPECT_EQ(MoodleCategory(RunOf(1, 1, 5, 40, 5, 40, std::nullopt)),
            "$course$/Десятичные дроби/СДД простой 5–40");
}

TEST(MoodleNames, QuestionNames) {
  EXPECT_EQ(MoodleCardName(7, 17), "Вариант 7.17");
  EXPECT_EQ(MoodleExampleName(7, 17, 5), "Вариант 7.17, пример 5");
  EXPECT_EQ(MoodleSubcategory("$course$/Десятичные дроби/ДДД простой 1–2", "Вариант 5.2"),
            "$course$/Десятичные дроби/ДДД простой 1–2/Вариант 5.2");
  // Moodle reads a single slash as a step down and a double one as a slash in a name.
  EXPECT_EQ(MoodleSubcategory("$course$/a", "1/2"), "$course$/a/1//2");
}

}  // namespace
}  // namespace dc
