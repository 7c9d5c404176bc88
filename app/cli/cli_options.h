#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/series/series_key.h"
#include "core/session/run_rules.h"
#include "sheet/plan/sheet_plan.h"

namespace dc::cli {

enum class OutputFormat { kText, kJsonLines, kRtf, kPdf, kMoodleXml, kGift };

struct CliOptions {
  // The cards asked for; with a key, cards of its series.
  RunChoice choice;
  std::optional<uint64_t> seed;
  std::optional<SeriesKey> key;
  OutputFormat format = OutputFormat::kText;
  std::string out_dir = ".";
  // The sheets for cutting (--format pdf only).
  SheetOptions sheet;
  bool answers_table = false;  // the answers as a table rather than in blocks
};

struct HelpRequested {
  std::string text;
};

struct UsageError {
  std::string message;
};

using ParseOutcome = std::variant<CliOptions, HelpRequested, UsageError>;

// Reads the command line. Every refusal is one Russian line; nothing is made on disk.
ParseOutcome ParseCliOptions(int argc, const char* const* argv);

// Whether the format writes files into the --out folder (rather than to standard output).
bool WritesFiles(OutputFormat format);

}  // namespace dc::cli
