#include "cli/cli_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "cli/unique_file.h"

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

std::optional<std::string> CheckOutputFolder(const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    return "output folder '" + folder + "' does not exist";
  }
  // Permissions alone do not tell (root, read-only mounts, pseudo file systems): try it.
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::string probe;
  const int fd =
      folder_fd < 0 ? -1 : CreateUniqueFile(folder_fd, ".decimal-cards-probe-", "", probe);
  if (fd >= 0) {
    ::close(fd);
    ::unlinkat(folder_fd, probe.c_str(), 0);
  }
  if (folder_fd >= 0) ::close(folder_fd);
  if (fd < 0) return "output folder '" + folder + "' cannot be written";
  return std::nullopt;
}

}  // namespace

ParseOutcome ParseCliOptions(int argc, const char* const* argv) {
  CLI::App app{"Generates exercise cards on decimal fractions and their answers.",
               "decimal-cards-cli"};
  std::string set_text, level_text, from_text, to_text, seed_text, format_text = "text";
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
  app.add_option("--format", format_text,
                 "output: text (default), jsonl, rtf, or pdf (sheets for cutting)")
      ->type_name("FORMAT");
  app.add_option("--out", out_dir, "folder for the two RTF or PDF files (default: current folder)")
      ->type_name("DIR");
  app.add_option("--per-page", per_page_text, "pdf: cards per page, 1, 2, 4, 6 (default) or 8")
      ->type_name("N");
  app.add_option("--font-size", font_size_text, "pdf: type size in points, 12 (default), 14 or 16")
      ->type_name("PT");
  app.add_flag("--no-name-line", no_name_line, "pdf: no line for the pupil's name on the cards");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequested{app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageError{error.what()};
  }

  // Checked here rather than by the parser, so an unknown option is reported first.
  for (const char* name : {"--set", "--level", "--from", "--to"}) {
    if (app.count(name) == 0) return UsageError{std::string(name) + " is required"};
  }

  CliOptions options;
  if (auto e = ReadRange("--set", set_text, 1, 7, options.action)) return UsageError{*e};
  if (auto e = ReadRange("--level", level_text, 1, 3, options.level)) return UsageError{*e};
  if (auto e = ReadRange("--from", from_text, 1, 9999, options.beg_number)) return UsageError{*e};
  if (auto e = ReadRange("--to", to_text, 1, 9999, options.end_number)) return UsageError{*e};
  if (options.beg_number > options.end_number) {
    return UsageError{"--from (" + from_text + ") must not be greater than --to (" + to_text + ")"};
  }
  if (app.count("--seed") > 0) {
    const auto seed = ParseDecimal<uint64_t>(seed_text);
    if (!seed) return UsageError{"--seed must be a whole number, got '" + seed_text + "'"};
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
  if (app.count("--out") > 0 || options.format == OutputFormat::kRtf ||
      options.format == OutputFormat::kPdf) {
    if (auto e = CheckOutputFolder(out_dir)) return UsageError{*e};
  }
  options.out_dir = out_dir;
  return options;
}

}  // namespace dc::cli
