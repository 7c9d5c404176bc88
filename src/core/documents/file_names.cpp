/*
 * Builds the names of saved and Moodle files from one base name made of the abbreviation, the card
 * range and the level suffix, and derives an answers path from a cards path using the two fixed
 * suffixes.
 */
#include "core/documents/file_names.h"

#include <array>

#include "core/series/run_limits.h"

namespace dc {
namespace {

constexpr std::array<const char*, kActionSetCount> kAbbreviations = {"СДД", "ВДД",  "СВДД", "УДД",
                                                                     "ДДД", "УДДД", "АДсДД"};
constexpr std::array<const char*, kLevelCount> kLevelSuffixes = {"_простой", "_средний",
                                                                 "_сложный"};

}  // namespace

std::string_view ActionSetAbbreviation(int action) {
  return ValidAction(action) ? kAbbreviations[action - 1] : "";
}

std::string SavedFilesBaseName(int action, int beg_number, int end_number, int level) {
  const std::string abbreviation(ActionSetAbbreviation(action));
  // A level outside the table leaves the suffix off, and an invalid action leaves the base
  // starting with "_".
  const std::string suffix = ValidLevel(level) ? kLevelSuffixes[level - 1] : "";
  return abbreviation + "_" + std::to_string(beg_number) + "-" + std::to_string(end_number) +
         suffix;
}

std::string SavedFileName(int action, int beg_number, int end_number, int level, SavedFile file,
                          std::string_view extension) {
  return SavedFilesBaseName(action, beg_number, end_number, level) +
         (file == SavedFile::kCards ? kCardsFileSuffix : kAnswersFileSuffix) +
         std::string(extension);
}

std::string MoodleFileName(int action, int beg_number, int end_number, int level, MoodleFile file) {
  return SavedFilesBaseName(action, beg_number, end_number, level) +
         (file == MoodleFile::kXml ? "_moodle.xml" : "_gift.txt");
}

std::string AnswersFileBeside(std::string_view cards_path) {
  const size_t slash = cards_path.rfind('/');
  const size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  // A dot before the last slash belongs to a directory, so the name has no extension: "a.b/урок"
  // gives "a.b/урок_ответы".
  size_t dot = cards_path.rfind('.');
  if (dot == std::string_view::npos || dot < name_start) dot = cards_path.size();
  std::string_view stem = cards_path.substr(0, dot);
  const std::string_view extension = cards_path.substr(dot);
  const std::string_view cards_suffix = kCardsFileSuffix;
  // The cards suffix is replaced only when it ends the stem and lies after the last slash;
  // otherwise the answers suffix is simply added before the extension.
  if (stem.size() >= name_start + cards_suffix.size() && stem.ends_with(cards_suffix)) {
    stem.remove_suffix(cards_suffix.size());
  }
  return std::string(stem) + kAnswersFileSuffix + std::string(extension);
}

}  // namespace dc
