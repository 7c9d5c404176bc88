#pragma once

#include <string>

namespace dc {

// Base name of the two saved files, e.g. "ДДД_3-10_средний" for set 5, cards 3..10, level 2.
std::string SavedFilesBaseName(int action, int beg_number, int end_number, int level);

inline constexpr const char* kCardsFileSuffix = "_примеры";
inline constexpr const char* kAnswersFileSuffix = "_ответы";

}  // namespace dc
