/*
 * Builds the base name of a run's saved files from the set abbreviation, the card range and the
 * level suffix. An action outside 1..7 or a level outside 1..3 leaves its part empty, so action 8,
 * cards 1..3 and level 0 give "_1-3".
 */
#include "core/file_names.h"

#include <array>

namespace dc {
namespace {

constexpr std::array<const char*, 7> kAbbreviations = {"СДД", "ВДД",  "СВДД", "УДД",
                                                       "ДДД", "УДДД", "АДсДД"};
constexpr std::array<const char*, 3> kLevelSuffixes = {"_простой", "_средний", "_сложный"};

}  // namespace

std::string SavedFilesBaseName(int action, int beg_number, int end_number, int level) {
  const std::string abbreviation = action >= 1 && action <= 7 ? kAbbreviations[action - 1] : "";
  const std::string suffix = level >= 1 && level <= 3 ? kLevelSuffixes[level - 1] : "";
  return abbreviation + "_" + std::to_string(beg_number) + "-" + std::to_string(end_number) +
         suffix;
}

}  // namespace dc
