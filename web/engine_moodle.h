#pragma once

#include <string>

#include "core/documents/file_names.h"
#include "core/run/run_model.h"

namespace dc::web {

// The Moodle question files of a run for the page's "Для Moodle", as the command line's
// --format moodle (Moodle XML) and --format gift write them.

// The file a page's flag names: GIFT (non-zero) or Moodle XML.
inline MoodleFile MoodleFileOf(int gift) {
  return gift ? MoodleFile::kGift : MoodleFile::kXml;
}

// The file's text; empty when an answer cannot be written as a number for Moodle.
std::string MoodleFileText(const CardRun& run, MoodleFile file);

// "АДсДД_1-30_средний_moodle.xml", "АДсДД_1-30_средний_gift.txt".
std::string MoodleFileNameOf(const CardRun& run, MoodleFile file);

// The status line after both files were handed to the browser (`written`), or why they were not.
std::string MoodleStatusText(const CardRun& run, bool written);

}  // namespace dc::web
