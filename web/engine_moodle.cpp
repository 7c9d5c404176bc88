/*
 * Builds a run's Moodle question file text, its file name and the page's status line, handing the
 * work to the XML or GIFT writer and the shared file-name and text tables.
 */
#include "engine_moodle.h"

#include "core/quiz/moodle_gift.h"
#include "core/quiz/moodle_xml.h"
#include "core/texts/texts.h"

namespace dc::web {

std::string MoodleFileText(const CardRun& run, MoodleFile file) {
  std::string text;
  // Any value other than kXml goes to the GIFT writer.
  const bool written = file == MoodleFile::kXml ? WriteMoodleXml(run, text) : WriteGift(run, text);
  // Returns empty rather than partly written text.
  if (!written) return {};
  return text;
}

std::string MoodleFileNameOf(const CardRun& run, MoodleFile file) {
  return MoodleFileName(run.action, run.first, run.last, run.level, file);
}

std::string MoodleStatusText(const CardRun& run, bool written) {
  if (!written) return Text(TextId::kWebMoodleFailed);
  // The status names both files, XML first, even though each call makes only one.
  return Text(TextId::kWebMoodleSaved,
              {MoodleFileNameOf(run, MoodleFile::kXml), MoodleFileNameOf(run, MoodleFile::kGift)});
}

}  // namespace dc::web
