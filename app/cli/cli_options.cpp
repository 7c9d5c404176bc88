#include "cli/cli_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "cli/terminal_text.h"
#include "save/save_folder.h"

namespace dc::cli {
namespace {

// Plain decimal digits only: "017", "0x11", "1.5" and "12abc" are refused rather than read
// the way a C library would.
template <typename Int>
std::optional<Int> ParseDecimal(const std::string& text) {
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> ReadRange(const std::string& name, const std::string& text, int low,
                                     int high, int& target) {
  const auto value = ParseDecimal<int>(text);
  if (!value || *value < low || *value > high) {
    return name + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", got '" + text + "'";
  }
  target = *value;
  return std::nullopt;
}

std::optional<std::string> ReadChoice(const std::string& name, const std::string& text,
                                      std::initializer_list<int> choices, int& target) {
  const auto value = ParseDecimal<int>(text);
  if (value && std::find(choices.begin(), choices.end(), *value) != choices.end()) {
    target = *value;
    return std::nullopt;
  }
  std::string list;
  for (const int choice : choices) list += (list.empty() ? "" : ", ") + std::to_string(choice);
  return name + " must be one of " + list + ", got '" + text + "'";
}

// Why the folder cannot take the files, or nothing. Nothing is made here: a missing folder is
// made by the save, when `create` is set.
std::optional<std::string> CheckOutputFolder(const std::string& folder, bool create) {
  const auto problem = save::CheckSaveFolder(folder, create);
  if (!problem) return std::nullopt;
  return JoinedLines(save::SaveFolderProblemText(
      {TerminalLine(folder), problem->error, problem->is_file, problem->takes_no_files}));
}

// The set, level and range of a series key. --set and --level may be given too, and must then
// be the key's own: a script that names them states what it expects, and a key copied from
// the wrong card is caught. --from and --to pick cards within the series.
std::optional<std::string> ReadKey(const CLI::App& app, const std::string& key_text,
                                   const std::string& set_text, const std::string& level_text,
                                   const std::string& from_text, const std::string& to_text,
                                   CliOptions& options) {
  const auto read = ParseSeriesKey(key_text);
  if (const auto* error = std::get_if<SeriesKeyError>(&read)) {
    return "--key '" + key_text + "': " + SeriesKeyErrorText(*error);
  }
  const SeriesKey key = std::get<SeriesKey>(read);
  const struct {
    const char* name;
    const std::string& text;
    int low, high, key_value;
    bool in_series;  // a card number: any of the series; otherwise the key's own value only
    int& target;
  } fields[] = {
      {"--set", set_text, 1, 7, key.action, false, options.action},
      {"--level", level_text, 1, 3, key.level, false, options.level},
      {"--from", from_text, key.first_card, key.last_card, key.first_card, true,
       options.beg_number},
      {"--to", to_text, key.first_card, key.last_card, key.last_card, true, options.end_number},
  };
  for (const auto& field : fields) {
    field.target = field.key_value;
    if (app.count(field.name) == 0) continue;
    if (auto e = ReadRange(field.name, field.text, field.low, field.high, field.target)) {
      if (field.in_series) *e += " (the cards of the key's series)";
      return e;
    }
    if (!field.in_series && field.target != field.key_value) {
      return std::string(field.name) + " " + field.text + " is not the key's, which is " +
             std::to_string(field.key_value);
    }
  }
  if (options.beg_number > options.end_number) {
    return "--from (" + std::to_string(options.beg_number) + ") must not be greater than --to (" +
           std::to_string(options.end_number) + ")";
  }
  options.key = key;
  return std::nullopt;
}

}  // namespace

ParseOutcome ParseCliOptions(int argc, const char* const* argv) {
  CLI::App app{"Generates exercise cards on decimal fractions and their answers.",
               "decimal-cards-cli"};
  std::string set_text, level_text, from_text, to_text, seed_text, key_text;
  std::string format_text = "text";
  std::string out_dir = ".";
  std::string per_page_text = "6", font_size_text = "12";
  bool no_name_line = false;
  app.add_option("--set", set_text,
                 "action set: 1 addition, 2 subtraction, 3 addition and subtraction, "
                 "4 multiplication, 5 division, 6 multiplication and division, 7 all four")
      ->type_name("1..7");
  app.add_option("--level", level_text, "level: 1 simple, 2 medium, 3 complex")->type_name("1..3");
  app.add_option("--from", from_text, "first card number")->type_name("1..9999");
  app.add_option("--to", to_text, "last card number")->type_name("1..9999");
  app.add_option("--seed", seed_text, "seed of the random draws (default: from the clock)")
      ->type_name("N");
  app.add_option("--key", key_text,
                 "series key printed on the cards: the same cards again, set, level and range "
                 "taken from it; --from and --to may pick cards of the series")
      ->type_name("KEY");
  app.add_option("--format", format_text,
                 "output: text (default), jsonl, rtf, or pdf (sheets for cutting)")
      ->type_name("FORMAT");
  app.add_option("--out", out_dir,
                 "folder for the two RTF or PDF files, made when missing (default: current "
                 "folder)")
      ->type_name("DIR");
  app.add_option("--per-page", per_page_text, "pdf: cards per page, 1, 2, 4, 6 (default) or 8")
      ->type_name("N");
  app.add_option("--font-size", font_size_text, "pdf: type size in points, 12 (default), 14 or 16")
      ->type_name("PT");
  app.add_flag("--no-name-line", no_name_line, "pdf: no line for the pupil's name on the cards");
  app.set_version_flag("--version", std::string("decimal-cards-cli ") + DC_VERSION,
                       "print the version and exit");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequested{app.help()};
  } catch (const CLI::CallForVersion& version) {
    return HelpRequested{std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    return UsageError{error.what()};
  }

  CliOptions options;
  if (app.count("--key") > 0) {
    if (auto e = ReadKey(app, key_text, set_text, level_text, from_text, to_text, options)) {
      return UsageError{*e};
    }
  } else {
    // Checked here rather than by the parser, so an unknown option is reported first.
    for (const char* name : {"--set", "--level", "--from", "--to"}) {
      if (app.count(name) == 0) return UsageError{std::string(name) + " is required"};
    }
    if (auto e = ReadRange("--set", set_text, 1, 7, options.action)) return UsageError{*e};
    if (auto e = ReadRange("--level", level_text, 1, 3, options.level)) return UsageError{*e};
    if (auto e = ReadRange("--from", from_text, 1, 9999, options.beg_number)) {
      return UsageError{*e};
    }
    if (auto e = ReadRange("--to", to_text, 1, 9999, options.end_number)) return UsageError{*e};
    if (options.beg_number > options.end_number) {
      return UsageError{"--from (" + from_text + ") must not be greater than --to (" + to_text +
                        ")"};
    }
  }
  if (app.count("--seed") > 0) {
    const auto seed = ParseDecimal<uint64_t>(seed_text);
    if (!seed) return UsageError{"--seed must be a whole number, got '" + seed_text + "'"};
    if (options.key) return UsageError{"--seed cannot go with --key: the key holds the seed"};
    options.seed = *seed;
  }
  if (format_text == "text") {
    options.format = OutputFormat::kText;
  } else if (format_text == "jsonl") {
    options.format = OutputFormat::kJsonLines;
  } else if (format_text == "rtf") {
    options.format = OutputFormat::kRtf;
  } else if (format_text == "pdf") {
    options.format = OutputFormat::kPdf;
  } else {
    return UsageError{"--format must be text, jsonl, rtf or pdf, got '" + format_text + "'"};
  }
  for (const char* name : {"--per-page", "--font-size", "--no-name-line"}) {
    if (app.count(name) > 0 && options.format != OutputFormat::kPdf) {
      return UsageError{std::string(name) + " applies to --format pdf only"};
    }
  }
  if (auto e = ReadChoice("--per-page", per_page_text, {1, 2, 4, 6, 8}, options.per_page)) {
    return UsageError{*e};
  }
  if (auto e = ReadChoice("--font-size", font_size_text, {12, 14, 16}, options.font_size)) {
    return UsageError{*e};
  }
  options.name_line = !no_name_line;
  // Only a run that writes files makes the folder.
  const bool writes_files =
      options.format == OutputFormat::kRtf || options.format == OutputFormat::kPdf;
  if (app.count("--out") > 0 || writes_files) {
    if (auto e = CheckOutputFolder(out_dir, writes_files)) return UsageError{*e};
  }
  options.out_dir = out_dir;
  return options;
}

}  // namespace dc::cli
