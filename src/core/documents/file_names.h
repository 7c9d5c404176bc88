#pragma once

#include <string>
#include <string_view>

namespace dc {

// Base name of the two saved files, e.g. "ДДД_3-10_средний" for set 5, cards 3..10, level 2.
std::string SavedFilesBaseName(int action, int beg_number, int end_number, int level);

inline constexpr const char* kCardsFileSuffix = "_примеры";
inline constexpr const char* kAnswersFileSuffix = "_ответы";

// The files a run is saved as.
enum class SavedFile { kCards, kAnswers };

// "ДДД_3-10_средний_примеры.rtf": the name of one file of a run, `extension` with its dot
// (or empty for the name a save dialog completes).
std::string SavedFileName(int action, int beg_number, int end_number, int level, SavedFile file,
                          std::string_view extension);

// The question files of a run for Moodle: "АДсДД_1-30_средний_moodle.xml" (Moodle XML, a
// question for each card) and "АДсДД_1-30_средний_gift.txt" (GIFT, a question for each example).
enum class MoodleFile { kXml, kGift };
std::string MoodleFileName(int action, int beg_number, int end_number, int level, MoodleFile file);

// "АДсДД": the short name of action set 7 in file names; empty outside 1..7.
std::string_view ActionSetAbbreviation(int action);

// Where the answers go beside a cards file the teacher named (a path, UTF-8): a name ending in
// "_примеры" gets "_ответы" in its place; any other name gets "_ответы" before its extension.
// "урок.pdf" gives "урок_ответы.pdf", "СДД_1-3_простой_примеры.pdf" gives
// "СДД_1-3_простой_ответы.pdf".
std::string AnswersFileBeside(std::string_view cards_path);

}  // namespace dc
