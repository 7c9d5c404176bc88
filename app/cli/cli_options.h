#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/series_key.h"

namespace dc::cli {

enum class OutputFormat { kText, kJsonLines, kRtf, kPdf };

struct CliOptions {
  int action = 1;
  int level = 1;
  int beg_number = 1;
  int end_number = 1;
  std::optional<uint64_t> seed;
  // The series the cards come from, when a key was given; beg_number..end_number lie in it.
  std::optional<SeriesKey> key;
  OutputFormat format = OutputFormat::kText;
  std::string out_dir = ".";
  // The sheets for cutting (--format pdf only).
  int per_page = 6;
  int font_size = 12;
  bool name_line = true;
};

struct HelpRequested {
  std::string text;
};

struct UsageError {
  std::string message;
};

using ParseOutcome = std::variant<CliOptions, HelpRequested, UsageError>;

ParseOutcome ParseCliOptions(int argc, const char* const* argv);

}  // namespace dc::cli
