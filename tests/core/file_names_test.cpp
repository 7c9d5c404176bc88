// The names of the saved files, and where the answers go beside a cards file a teacher named.
#include "core/documents/file_names.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// Each case pairs a cards path with the answers path it expects. The suffix goes before the last
// dot of the last path component only. A stem ending in "_примеры" has that ending swapped, not
// extended. Folder names keep their dots and their "_примеры".
TEST(FileNames, TheAnswersGoBesideTheCards) {
  const struct {
    const char* cards;
    const char* answers;
  } cases[] = {
      {"урок.pdf", "урок_ответы.pdf"},
      {"/home/учитель/урок.pdf", "/home/учитель/урок_ответы.pdf"},
      {"СДД_1-3_простой_примеры.pdf", "СДД_1-3_простой_ответы.pdf"},
      {"/tmp/СДД_1-3_простой_примеры.pdf", "/tmp/СДД_1-3_простой_ответы.pdf"},
      {"карточки", "карточки_ответы"},
      {"x_примеры", "x_ответы"},
      {"/tmp/папка.с.точкой/урок", "/tmp/папка.с.точкой/урок_ответы"},
      {"урок.2024.pdf", "урок.2024_ответы.pdf"},
      {"/tmp/_примеры.pdf", "/tmp/_ответы.pdf"},
      {"_примеры/урок.pdf", "_примеры/урок_ответы.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswersFileBeside(c.cards), c.answers) << c.cards;
}

// The arguments are action, first card, last card, level, file kind and extension. As traced here,
// levels 1, 2 and 3 print as простой, средний and сложный, and an empty extension adds nothing.
TEST(FileNames, EveryFileOfARun) {
  EXPECT_EQ(SavedFileName(5, 3, 10, 2, SavedFile::kCards, ".rtf"), "ДДД_3-10_средний_примеры.rtf");
  EXPECT_EQ(SavedFileName(7, 1, 30, 3, SavedFile::kAnswers, ".pdf"),
            "АДсДД_1-30_сложный_ответы.pdf");
  EXPECT_EQ(SavedFileName(1, 7, 7, 1, SavedFile::kCards, ""), "СДД_7-7_простой_примеры");
  EXPECT_EQ(MoodleFileName(7, 1, 30, 2, MoodleFile::kXml), "АДсДД_1-30_средний_moodle.xml");
  EXPECT_EQ(MoodleFileName(6, 2, 9, 1, MoodleFile::kGift), "УДДД_2-9_простой_gift.txt");
}

}  // namespace
}  // namespace dc
