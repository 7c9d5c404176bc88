/*
 * Builds the category path and the question names for the Moodle files. The run's category is
 * "$course$/" plus a template text filled with the action set abbreviation, the level name, the
 * series bounds and, when there is one, the series key. Each name part has its slashes doubled so
 * that Moodle does not read them as steps.
 */
#include "core/quiz/moodle_names.h"

#include <array>

#include "core/documents/file_names.h"
#include "core/texts/texts.h"

namespace dc {
namespace {

constexpr std::string_view kCourse = "$course$/";

// A name within a category path: Moodle reads "/" as the step to a subcategory and "//" as a
// slash within a name.
std::string CategoryName(std::string_view name) {
  std::string text;
  for (const char c : name) {
    text += c;
    // Example: "1/2" becomes "1//2".
    if (c == '/') text += '/';
  }
  return text;
}

std::string LevelName(int level) {
  static constexpr std::array<TextId, kLevelCount> kLevels = {TextId::kLevel1, TextId::kLevel2,
                                                              TextId::kLevel3};
  // Levels 1..3 map to kLevels[0..2]; any level ValidLevel rejects gives an empty name instead of
  // an index outside the array.
  return ValidLevel(level) ? Text(kLevels[static_cast<size_t>(level - 1)]) : std::string();
}

}  // namespace

std::string MoodleCategory(const CardRun& run) {
  const std::string abbreviation = CategoryName(ActionSetAbbreviation(run.action));
  const std::string level = CategoryName(LevelName(run.level));
  if (!run.key) {
    return std::string(kCourse) + Text(TextId::kMoodleCategoryNoKey,
                                       {abbreviation, level, run.series_first, run.series_last});
  }
  return std::string(kCourse) +
         Text(TextId::kMoodleCategory, {abbreviation, level, run.series_first, run.series_last,
                                        CategoryName(FormatSeriesKey(*run.key))});
}

std::string MoodleSubcategory(std::string_view category, std::string_view name) {
  // Only `name` is escaped: the slashes already in `category` keep their meaning as steps to
  // subcategories.
  return std::string(category) + "/" + CategoryName(name);
}

std::string MoodleCardName(int action, int number) {
  return Text(TextId::kMoodleCardName, {action, number});
}

std::string MoodleExampleName(int action, int number, int position) {
  return Text(TextId::kMoodleExampleName, {action, number, position});
}

}  // namespace dc
