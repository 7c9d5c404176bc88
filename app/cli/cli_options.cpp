/*
 * Turns the command line into CliOptions, help text or a single usage error, without writing
 * anything. CLI11 first collects every value as a string into Typed; the readers below then check
 * each one in a fixed order: the key or the set, level and range, then seed, format, sheet options
 * and output folder. The first problem found is the only one reported. Later checks depend on
 * earlier results: the sheet options need the format, and the seed is refused when a key was read.
 * The folder is only examined here; the save makes it later.
 */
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
#include "core/check/check_address.h"
#include "core/series/run_limits.h"
#include "core/texts/texts.h"
#include "save/save_folder.h"

namespace dc::cli {
namespace {

std::string T(TextId id, std::initializer_list<TextArg> args = {}) {
  return Text(id, args);
}

// Plain decimal digits only: "017", "0x11", "1.5" and "12abc" are refused rather than read
// the way a C library would.
template <typename Int>
std::optional<Int> ParseDecimal(const std::string& text) {
  // The digit loop also refuses a sign, spaces and the empty string before from_chars sees them,
  // so "-5" and "+5" fail here rather than being parsed.
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports result_out_of_range for too many digits, so "99999999999" for an int gives
  // nullopt instead of a wrapped value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `target` is written only on success. The error text carries the option name, both bounds and the
// value as typed, e.g. --level "0" with bounds 1 and kLevelCount.
std::optional<std::string> ReadRange(const std::string& name, const std::string& text, int low,
                                     int high, int& target) {
  const auto value = ParseDecimal<int>(text);
  if (!value || *value < low || *value > high) {
    return T(TextId::kCliRange, {name, low, high, text});
  }
  target = *value;
  return std::nullopt;
}

// The value must equal one of `choices`. On failure they are listed in order, joined by ", ", so
// {2, 4} shows as "2, 4".
template <size_t N>
std::optional<std::string> ReadChoice(const std::string& name, const std::string& text,
                                      const std::array<int, N>& choices, int& target) {
  const auto value = ParseDecimal<int>(text);
  if (value && std::find(choices.begin(), choices.end(), *value) != choices.end()) {
    target = *value;
    return std::nullopt;
  }
  std::string list;
  for (const int choice : choices) list += (list.empty() ? "" : ", ") + std::to_string(choice);
  return T(TextId::kCliChoice, {name, list, text});
}

// Why the folder cannot take the files, or nothing. Nothing is made here: a missing folder is
// made by the save, when `create` is set.
std::optional<std::string> CheckOutputFolder(const std::string& folder, bool create) {
  // The folder goes through TerminalLine before it enters the message, and the catalogue text is
  // joined onto one line to match ErrorLine's single-line output.
  const auto problem = save::CheckSaveFolder(folder, create);
  if (!problem) return std::nullopt;
  return JoinedLines(save::SaveFolderProblemText(
      {TerminalLine(folder), problem->error, problem->is_file, problem->takes_no_files}));
}

// The values as typed, before they are read.
struct Typed {
  // The defaults "text" and "." apply when the option is not typed. Code that must know whether an
  // option was typed asks app.count(), not these strings.
  std::string set, level, from, to, seed, key, format = "text", out = ".";
  std::string per_page, font_size, title, answers, check_url;
  bool no_name_line = false;
  bool no_key = false;
  bool answer_blanks = false;
};

// Every option is bound to a string (or bool for flags), so numbers and words are read by this
// file's own readers and reported in the catalogue's words rather than the library's.
void DefineOptions(CLI::App& app, Typed& typed) {
  app.get_formatter()->label("Usage", T(TextId::kCliHelpUsageLabel));
  app.get_formatter()->label("OPTIONS", T(TextId::kCliHelpOptionsLabel));
  app.option_defaults()->group(T(TextId::kCliHelpOptionsLabel));
  app.set_help_flag("-h,--help", T(TextId::kCliHelpHelp));
  // The card range is shown in help as the value's type name, e.g. "1..N" built from the two
  // limits.
  const std::string cards =
      std::to_string(kFirstCardNumber) + ".." + std::to_string(kLargestCardNumber);
  app.add_option("--set", typed.set, T(TextId::kCliHelpSet))
      ->type_name("1.." + std::to_string(kActionSetCount));
  app.add_option("--level", typed.level, T(TextId::kCliHelpLevel))
      ->type_name("1.." + std::to_string(kLevelCount));
  app.add_option("--from", typed.from, T(TextId::kCliHelpFrom))->type_name(cards);
  app.add_option("--to", typed.to, T(TextId::kCliHelpTo))->type_name(cards);
  app.add_option("--seed", typed.seed, T(TextId::kCliHelpSeed))->type_name("N");
  app.add_option("--key", typed.key, T(TextId::kCliHelpKey))->type_name("KEY");
  app.add_option("--format", typed.format, T(TextId::kCliHelpFormat))->type_name("FORMAT");
  app.add_option("--out", typed.out, T(TextId::kCliHelpOut))->type_name("DIR");
  app.add_option("--per-page", typed.per_page, T(TextId::kCliHelpPerPage))->type_name("N");
  app.add_option("--font-size", typed.font_size, T(TextId::kCliHelpFontSize))->type_name("PT");
  app.add_flag("--no-name-line", typed.no_name_line, T(TextId::kCliHelpNoNameLine));
  app.add_flag("--no-key", typed.no_key, T(TextId::kCliHelpNoKey));
  app.add_option("--title", typed.title, T(TextId::kCliHelpTitle))->type_name("TEXT");
  app.add_flag("--answer-blanks", typed.answer_blanks, T(TextId::kCliHelpAnswerBlanks));
  app.add_option("--answers", typed.answers, T(TextId::kCliHelpAnswers))->type_name("FORM");
  app.add_option("--check-url", typed.check_url, T(TextId::kCliHelpCheckUrl))->type_name("URL");
  app.set_version_flag("--version", std::string("decimal-cards-cli ") + DC_VERSION,
                       T(TextId::kCliHelpVersion));
}

// A parse error of the library in the command line's own words.
std::string ParseErrorText(const CLI::App& app, const CLI::ParseError& error) {
  // The option name and the "At Most" test are taken from the library's message wording. An
  // ArgumentMismatch without "At Most" is reported as a missing value. For extra arguments, the
  // first leftover one is named, or the library's text if none remain.
  const std::string what = error.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    const std::vector<std::string> extras = app.remaining();
    return T(TextId::kCliUnknownOption, {extras.empty() ? what : extras.front()});
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    const std::string option = what.substr(0, what.find(':'));
    if (what.find("At Most") != std::string::npos) return T(TextId::kCliTwice, {option});
    return T(TextId::kCliNeedsValue, {option});
  }
  return T(TextId::kCliCommandLine, {what});
}

// Only an exact, case-sensitive match counts, so "RTF" or "pdf " is refused.
std::optional<OutputFormat> FormatOf(const std::string& text) {
  const std::pair<const char*, OutputFormat> formats[] = {
      {"text", OutputFormat::kText},        {"jsonl", OutputFormat::kJsonLines},
      {"rtf", OutputFormat::kRtf},          {"pdf", OutputFormat::kPdf},
      {"moodle", OutputFormat::kMoodleXml}, {"gift", OutputFormat::kGift}};
  for (const auto& [name, format] : formats) {
    if (text == name) return format;
  }
  return std::nullopt;
}

// The set, level and range, without a key.
std::optional<std::string> ReadChoice(const CLI::App& app, const Typed& typed, RunChoice& choice) {
  // Checked here rather than by the parser, so an unknown option is reported first.
  for (const char* name : {"--set", "--level", "--from", "--to"}) {
    // Each of the four must be typed. Running this after parsing means an unknown option, caught
    // by the parser, is reported before a missing one.
    if (app.count(name) == 0) return T(TextId::kCliRequired, {name});
  }
  if (auto e = ReadRange("--set", typed.set, 1, kActionSetCount, choice.action)) return e;
  if (auto e = ReadRange("--level", typed.level, 1, kLevelCount, choice.level)) return e;
  if (auto e =
          ReadRange("--from", typed.from, kFirstCardNumber, kLargestCardNumber, choice.first)) {
    return e;
  }
  return ReadRange("--to", typed.to, kFirstCardNumber, kLargestCardNumber, choice.last);
}

// The cards of a key's series: the key's set, level and range, which --set and --level may
// name too (a script states what it expects, and a key copied from the wrong card is caught)
// and --from and --to may narrow. The series rule decides what is refused.
std::optional<std::string> ReadKey(const CLI::App& app, const Typed& typed, CliOptions& options) {
  const auto read = ParseSeriesKey(typed.key);
  if (const auto* error = std::get_if<SeriesKeyError>(&read)) {
    return T(TextId::kCliKey, {typed.key, SeriesKeyErrorText(*error)});
  }
  const SeriesKey key = std::get<SeriesKey>(read);
  RunChoice choice = ChoiceOfKey(key);
  const struct {
    const char* name;
    const std::string& text;
    int low, high;
    int& target;
  } fields[] = {
      {"--set", typed.set, 1, kActionSetCount, choice.action},
      {"--level", typed.level, 1, kLevelCount, choice.level},
      {"--from", typed.from, kFirstCardNumber, kLargestCardNumber, choice.first},
      {"--to", typed.to, kFirstCardNumber, kLargestCardNumber, choice.last},
  };
  // Only typed options replace the key's values; an untyped one keeps what the key says. E.g.
  // --key K --from 3 keeps K's set, level and last card.
  for (const auto& field : fields) {
    if (app.count(field.name) == 0) continue;
    if (auto e = ReadRange(field.name, field.text, field.low, field.high, field.target)) return e;
  }
  // No seed and no example maker are passed: the call only checks whether the narrowed choice
  // still fits the key's series.
  const RunDecision decision = DecideRun(choice, key, std::nullopt, nullptr);
  if (const auto* refusal = std::get_if<RunRefusal>(&decision)) {
    // A refusal about the set or level is blamed on that option; any other reason is blamed on
    // --key.
    const char* option = refusal->reason == RefusalReason::kActionNotKeys  ? "--set: "
                         : refusal->reason == RefusalReason::kLevelNotKeys ? "--level: "
                                                                           : "--key: ";
    return option + refusal->Text();
  }
  options.choice = choice;
  options.key = key;
  return std::nullopt;
}

std::optional<std::string> ReadSheetOptions(const CLI::App& app, const Typed& typed,
                                            CliOptions& options) {
  // Any sheet option typed with a format other than pdf is refused, e.g. --format rtf --title X.
  // Flags count as typed even though they take no value.
  for (const char* name : {"--per-page", "--font-size", "--no-name-line", "--no-key", "--title",
                           "--answer-blanks", "--answers", "--check-url"}) {
    if (app.count(name) > 0 && options.format != OutputFormat::kPdf) {
      return T(TextId::kCliSheetOnly, {name});
    }
  }
  SheetOptions& sheet = options.sheet;
  if (app.count("--per-page") > 0) {
    if (auto e =
            ReadChoice("--per-page", typed.per_page, kCardsPerPageChoices, sheet.cards_per_page)) {
      return e;
    }
  }
  if (app.count("--font-size") > 0) {
    if (auto e = ReadChoice("--font-size", typed.font_size, kFontSizeChoices, sheet.font_size)) {
      return e;
    }
  }
  // The flags are copied for every format; they only matter for PDF output, since any typed sheet
  // flag with another format was already refused.
  sheet.name_line = !typed.no_name_line;
  sheet.key_on_cards = !typed.no_key;
  sheet.answer_blanks = typed.answer_blanks;
  // The limit is checked against the byte length of the string, not against a count of characters.
  if (typed.title.size() > kTitleLimit) {
    return T(TextId::kCliTitleTooLong);
  }
  sheet.title = typed.title;
  if (app.count("--answers") > 0) {
    // Only the exact words "blocks" and "table" are accepted. When --answers is not typed,
    // answers_table keeps its default.
    if (typed.answers != "blocks" && typed.answers != "table") {
      return T(TextId::kCliChoice, {"--answers", "blocks, table", typed.answers});
    }
    options.answers_table = typed.answers == "table";
  }
  if (app.count("--check-url") > 0) {
    if (!IsCheckAddress(typed.check_url)) return T(TextId::kCliCheckUrl);
    sheet.check_address = typed.check_url;
  }
  return std::nullopt;
}

}  // namespace

// Every format except text and JSON Lines saves into the output folder.
bool WritesFiles(OutputFormat format) {
  return format != OutputFormat::kText && format != OutputFormat::kJsonLines;
}

ParseOutcome ParseCliOptions(int argc, const char* const* argv) {
  CLI::App app{T(TextId::kCliUsage), "decimal-cards-cli"};
  Typed typed;
  DefineOptions(app, typed);
  // The help and version requests are caught ahead of the general ParseError, so they come back as
  // text to print rather than as usage errors.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequested{app.help()};
  } catch (const CLI::CallForVersion& version) {
    // The library's version text has no line end, so one is added before it is printed.
    return HelpRequested{std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    return UsageError{ParseErrorText(app, error)};
  }

  CliOptions options;
  // With a key, ReadKey already checks the choice through DecideRun. CheckChoice runs only on the
  // path without a key.
  if (app.count("--key") > 0) {
    if (auto e = ReadKey(app, typed, options)) return UsageError{*e};
  } else {
    if (auto e = ReadChoice(app, typed, options.choice)) return UsageError{*e};
    if (const auto refusal = CheckChoice(options.choice)) return UsageError{refusal->Text()};
  }
  if (app.count("--seed") > 0) {
    const auto seed = ParseDecimal<uint64_t>(typed.seed);
    if (!seed) return UsageError{T(TextId::kCliSeed, {typed.seed})};
    // The seed is parsed before the conflict test, so a malformed seed is reported as malformed
    // even when a key is also given.
    if (options.key) return UsageError{T(TextId::kCliSeedWithKey)};
    options.seed = *seed;
  }
  const auto format = FormatOf(typed.format);
  if (!format) {
    return UsageError{
        T(TextId::kCliChoice, {"--format", "text, jsonl, rtf, pdf, moodle, gift", typed.format})};
  }
  options.format = *format;
  // This must follow the format, because the sheet-only options are refused for any format but
  // pdf.
  if (auto e = ReadSheetOptions(app, typed, options)) return UsageError{*e};
  // Only a run that writes files makes the folder.
  const bool writes_files = WritesFiles(options.format);
  // A typed --out is checked even for text output, but the folder may be created only when files
  // will be written. So --format text --out on a missing folder is reported, not made.
  if (app.count("--out") > 0 || writes_files) {
    if (auto e = CheckOutputFolder(typed.out, writes_files)) return UsageError{*e};
  }
  // The default "." is stored too, so out_dir is always set.
  options.out_dir = typed.out;
  return options;
}

}  // namespace dc::cli
