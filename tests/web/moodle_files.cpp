// Writes Moodle question files for the Node tests to read with their own parsers.
//   moodle_files runs FOLDER SEED LAST
//     for every set and level, the XML and GIFT files of cards 1..LAST drawn with SEED, under
//     the names they are saved with
//   moodle_files gift
//     reads lines "title<TAB>text<TAB>answer" (the answer a stored value such as 0.000005)
//     and writes their GIFT numerical questions to standard output
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "core/decimal/decimal_text.h"
#include "core/documents/file_names.h"
#include "core/quiz/moodle_gift.h"
#include "core/quiz/moodle_xml.h"
#include "core/run/run_model.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file.flush());
}

int WriteRuns(const std::string& folder, uint64_t seed, int last) {
  for (int action = 1; action <= dc::kActionSetCount; ++action) {
    for (int level = 1; level <= dc::kLevelCount; ++level) {
      dc::CardRunRequest request = dc::RequestOf({action, level, 1, last}, seed, dc::MakeExample);
      dc::RunContext ctx;
      const dc::CardRun run = dc::MakeCardRun(request, ctx);
      std::string xml, gift;
      if (!run.Completed() || !dc::WriteMoodleXml(run, xml) || !dc::WriteGift(run, gift)) {
        std::cerr << "set " << action << ", level " << level << ": not written\n";
        return 1;
      }
      const auto path = [&](dc::MoodleFile file) {
        return folder + "/" + dc::MoodleFileName(action, 1, last, level, file);
      };
      if (!WriteFile(path(dc::MoodleFile::kXml), xml) ||
          !WriteFile(path(dc::MoodleFile::kGift), gift)) {
        std::cerr << "cannot write into " << folder << "\n";
        return 1;
      }
    }
  }
  return 0;
}

int WriteGiftTable() {
  std::string out;
  for (std::string line; std::getline(std::cin, line);) {
    const size_t first_tab = line.find('\t');
    const size_t second_tab = line.find('\t', first_tab + 1);
    if (first_tab == std::string::npos || second_tab == std::string::npos) {
      std::cerr << "not three fields: " << line << "\n";
      return 1;
    }
    const double answer = std::strtod(line.c_str() + second_tab + 1, nullptr);
    if (!dc::AppendGiftNumericalQuestion(line.substr(0, first_tab),
                                         line.substr(first_tab + 1, second_tab - first_tab - 1),
                                         dc::DecimalText(answer), out)) {
      std::cerr << "answer not written: " << line << "\n";
      return 1;
    }
  }
  std::cout << out;
  return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "runs" && argc == 5) {
    return WriteRuns(argv[2], std::strtoull(argv[3], nullptr, 10), std::atoi(argv[4]));
  }
  if (mode == "gift" && argc == 2) return WriteGiftTable();
  std::cerr << "usage: moodle_files runs FOLDER SEED LAST | moodle_files gift\n";
  return 2;
}
