/*
 * Runs the command-line tool through RunTool and checks its exit status, standard output and
 * standard error. Bad command lines must end with kExitUsage, empty standard output, one error
 * line and no files, and the Russian error texts are compared whole. Help and version output are
 * checked, the same seed must give the same text, and JSON lines must keep their key order. RTF
 * files are compared with the text output of the same run, and also through soffice when it is
 * installed.
 */
#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_runner.h"
#include "support/word_processor.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

// `what` names the case in every failure message, so one table can hold all the refused command
// lines.
struct BadInput {
  const char* what;
  std::vector<std::string> args;
};

// Every case must be refused before anything is printed or saved; TempFolder gives the test an
// empty folder, so its file count afterwards shows whether any case wrote a file.
TEST(CliErrors, OneLineOnStderrStatusTwoAndNothingWritten) {
  TempFolder folder;
  const std::string out = folder.path().string();
  // A path inside the temporary folder that does not exist; the case that passes it uses the
  // default text format, and the last check proves the tool did not create it.
  const std::string missing = (folder.path() / "missing").string();
  const BadInput cases[] = {
      {"unknown option",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--colour", "red"}},
      {"missing value", {"--set", "1", "--level", "1", "--from", "1", "--to"}},
      {"an option twice", {"--set", "1", "--set", "2", "--level", "1", "--from", "1", "--to", "1"}},
      {"missing option", {"--set", "1", "--level", "1", "--from", "1"}},
      {"set 0", {"--set", "0", "--level", "1", "--from", "1", "--to", "1"}},
      {"set 8", {"--set", "8", "--level", "1", "--from", "1", "--to", "1"}},
      {"level 0", {"--set", "1", "--level", "0", "--from", "1", "--to", "1"}},
      {"level 4", {"--set", "1", "--level", "4", "--from", "1", "--to", "1"}},
      {"card 0", {"--set", "1", "--level", "1", "--from", "0", "--to", "1"}},
      {"card 10000", {"--set", "1", "--level", "1", "--from", "1", "--to", "10000"}},
      {"card not an integer", {"--set", "1", "--level", "1", "--from", "1.5", "--to", "3"}},
      {"card with letters", {"--set", "1", "--level", "1", "--from", "12abc", "--to", "20"}},
      {"card negative", {"--set", "1", "--level", "1", "--from", "-3", "--to", "20"}},
      {"card in hexadecimal", {"--set", "1", "--level", "1", "--from", "0x10", "--to", "20"}},
      {"from above to", {"--set", "1", "--level", "1", "--from", "10", "--to", "9"}},
      {"bad seed", {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--seed", "x"}},
      {"bad format", {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--format", "odt"}},
      {"missing folder for a run that saves no files",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--out", missing}},
      {"folder that cannot be made",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--format", "rtf", "--out",
        "/proc/version/cards"}},
      {"unwritable folder",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--format", "rtf", "--out",
        "/proc"}},
  };
  // EXPECT rather than ASSERT, so one run reports every case that is not refused, each labelled by
  // `what`.
  for (const auto& c : cases) {
    const CliResult result = RunTool(c.args);
    EXPECT_EQ(result.status, kExitUsage) << c.what;
    EXPECT_TRUE(result.out.empty()) << c.what;
    EXPECT_TRUE(IsOneErrorLine(result.err)) << c.what << ": " << result.err;
  }
  // The /proc cases write outside this folder, so this count only covers the cases that name the
  // temporary folder.
  EXPECT_EQ(folder.FileCount(), 0u);
  EXPECT_FALSE(fs::exists(missing));
}

// What a mistyped command line is told, in Russian, as the teacher typed it.
TEST(CliErrors, EachMistakeIsToldInRussian) {
  // Each entry pairs a command line with the whole standard error text, including the program-name
  // prefix and the final newline, so any change in wording fails.
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--colour", "red"},
       "decimal-cards-cli: неизвестный параметр: --colour\n"},
      {{"--set", "1", "--level", "1", "--from", "1", "--to"},
       "decimal-cards-cli: --to: не задано значение\n"},
      {{"--set", "1", "--set", "2", "--level", "1", "--from", "1", "--to", "1"},
       "decimal-cards-cli: --set: задан больше одного раза\n"},
      {{"--set", "1", "--level", "1", "--from", "1"},
       "decimal-cards-cli: не задан параметр --to\n"},
      {{"--set", "8", "--level", "1", "--from", "1", "--to", "1"},
       "decimal-cards-cli: --set: нужно целое число от 1 до 7, а не «8»\n"},
      {{"--set", "1", "--level", "1", "--from", "1", "--to", "10000"},
       "decimal-cards-cli: --to: нужно целое число от 1 до 9999, а не «10000»\n"},
      {{"--set", "1", "--level", "1", "--from", "10", "--to", "9"},
       "decimal-cards-cli: Начальный № больше конечного: карточки не сформированы.\n"},
      {{"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--format", "odt"},
       "decimal-cards-cli: --format: можно только text, jsonl, rtf, pdf, moodle, gift, а не "
       "«odt»\n"},
      {{"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--seed", "x"},
       "decimal-cards-cli: --seed: нужно целое неотрицательное число, а не «x»\n"},
  };
  // Standard output is not checked here; the first test already requires it to be empty for these
  // kinds of mistakes.
  for (const auto& c : cases) {
    const CliResult result = RunTool(c.args);
    EXPECT_EQ(result.status, kExitUsage) << c.said;
    EXPECT_EQ(result.err, c.said);
  }
}

// Help is a success: exit kExitOk, usage on standard output naming at least --set and --seed, and
// nothing on standard error.
TEST(Cli, HelpPrintsUsage) {
  const CliResult result = RunTool({"--help"});
  EXPECT_EQ(result.status, kExitOk);
  EXPECT_NE(result.out.find("--set"), std::string::npos);
  EXPECT_NE(result.out.find("--seed"), std::string::npos);
  EXPECT_TRUE(result.err.empty());
}

// "decimal-cards-cli 1.2.3" on one line, even beside the options a run needs.
TEST(Cli, VersionPrintsTheProgramAndItsVersion) {
  // The trailing space is part of the prefix, so the substring taken below starts at the first
  // character of the version.
  const std::string program = "decimal-cards-cli ";
  // The second list lacks --from and --to, which is refused elsewhere as a missing option, so
  // --version must be answered before that check.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"},
        std::vector<std::string>{"--set", "1", "--level", "1", "--version"}}) {
    const CliResult result = RunTool(args);
    EXPECT_EQ(result.status, kExitOk);
    EXPECT_TRUE(result.err.empty());
    // ASSERT, because the substr below would be wrong on output without this prefix and newline.
    ASSERT_TRUE(result.out.starts_with(program) && result.out.ends_with("\n")) << result.out;
    // The text between the prefix and the final newline: "decimal-cards-cli 1.2.3\n" gives
    // "1.2.3".
    const std::string version =
        result.out.substr(program.size(), result.out.size() - program.size() - 1);
    // Two dots, no dot at either end, no ".." and only digits: three non-empty numeric parts.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_TRUE(!version.starts_with('.') && !version.ends_with('.') &&
                version.find("..") == std::string::npos &&
                std::all_of(version.begin(), version.end(),
                            [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
        << version;
  }
}

// Two runs with seed 12345 must print the same bytes, and the text must have the expected layout.
TEST(Cli, TextHasBothDocumentsAndTheSameSeedGivesTheSameBytes) {
  const std::vector<std::string> args = {"--set", "1",    "--level", "2",      "--from",
                                         "9",     "--to", "11",      "--seed", "12345"};
  const CliResult first = RunTool(args);
  const CliResult second = RunTool(args);
  ASSERT_EQ(first.status, kExitOk) << first.err;
  EXPECT_EQ(first.out, second.out);
  std::istringstream lines(first.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // Cards 9 to 11 are three cards. Each prints 14 lines in the cards part (header, 12 examples,
  // blank) and 3 in the answers part (header, one answer line, blank): 42 + 9 = 51.
  ASSERT_EQ(all.size(), 3u * 14 + 3u * 3);
  EXPECT_EQ(all[0], "Вариант 1.9.");
  EXPECT_EQ(all[42], "1.9.");
  // Answers are numbered "1)" followed by a no-break space (U+00A0), not a plain space.
  EXPECT_EQ(all[43].rfind("1)\u00A0", 0), 0u);
}

TEST(Cli, JsonLinesHaveTheDocumentedKeysInOrder) {
  const CliResult result = RunTool({"--set", "1", "--level", "3", "--from", "17", "--to", "18",
                                    "--seed", "7", "--format", "jsonl"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  std::istringstream lines(result.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    // ordered_json keeps keys in the order the line writes them, so the comparison below checks
    // the written order and not just the key set.
    const auto json = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"set", "level", "card", "position", "kind", "a", "sign",
                                        "b", "answer", "a_raw", "b_raw", "answer_raw"}));
    EXPECT_EQ(json["set"], 1);
    EXPECT_EQ(json["level"], 3);
    // Twelve lines per card: the line with count 12 is card 18, position 1.
    EXPECT_EQ(json["card"], 17 + count / 12);
    EXPECT_EQ(json["position"], count % 12 + 1);
    EXPECT_EQ(json["sign"], "+");
  }
  // Cards 17 and 18 give 2 × 12 lines.
  EXPECT_EQ(count, 24);
}

// The lines of `text` from `first`, `count` of them.
std::vector<std::string> LinesOf(const std::string& text, size_t first, size_t count) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  // With too few lines the whole list comes back, so callers must check the size, as the ASSERTs
  // below do.
  if (lines.size() < first + count) return lines;
  return {lines.begin() + static_cast<std::ptrdiff_t>(first),
          lines.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

// The two files hold what their names say, as a word processor opens them: the cards file the
// card with its examples, the answers file the answers, the same as the text of the same seed.
TEST(Cli, RtfWritesTheCardsAndTheAnswersUnderTheirNames) {
  // The same run serves twice: once as RTF into the folder, and once as text to give the expected
  // lines.
  const std::vector<std::string> run = {"--set", "1",    "--level", "3",      "--from",
                                        "7",     "--to", "7",       "--seed", "1"};
  TempFolder folder;
  std::vector<std::string> rtf_run = run;
  rtf_run.insert(rtf_run.end(), {"--format", "rtf", "--out", folder.path().string()});
  const CliResult result = RunTool(rtf_run);
  ASSERT_EQ(result.status, kExitOk) << result.err;
  // The expected names are spelled out in full, so any change to the naming scheme fails here;
  // "7-7" is the --from/--to range.
  const std::string cards_name = "СДД_7-7_сложный_примеры.rtf";
  const std::string answers_name = "СДД_7-7_сложный_ответы.rtf";
  const fs::path cards = folder.path() / cards_name;
  const fs::path answers = folder.path() / answers_name;
  ASSERT_TRUE(fs::exists(cards));
  ASSERT_TRUE(fs::exists(answers));
  EXPECT_EQ(folder.FileCount(), 2u);
  // For file formats, standard output lists the saved paths, cards first, one per line.
  EXPECT_EQ(result.out, cards.string() + "\n" + answers.string() + "\n");

  // Without --format the run prints text, which is the reference for what the RTF files should
  // hold.
  const CliResult text = RunTool(run);
  ASSERT_EQ(text.status, kExitOk) << text.err;
  const std::vector<std::string> card_lines = LinesOf(text.out, 0, 14);
  const std::vector<std::string> answer_lines = LinesOf(text.out, 14, 3);
  ASSERT_EQ(card_lines.size(), 14u);
  ASSERT_EQ(answer_lines.size(), 3u);
  EXPECT_EQ(card_lines[0], "Вариант 1.7.");
  // Example line n starts "n) " and ends with ";", except the twelfth, which ends with ".".
  for (int example = 1; example <= 12; ++example) {
    const std::string& line = card_lines[static_cast<size_t>(example)];
    EXPECT_TRUE(line.starts_with(std::to_string(example) + ") ")) << line;
    EXPECT_NE(line.find(" + "), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(example == 12 ? "." : ";")) << line;
  }
  EXPECT_EQ(answer_lines[0], "1.7.");
  EXPECT_TRUE(answer_lines[1].starts_with("1)\u00A0")) << answer_lines[1];
  // The twelfth answer sits on the same line as the first, so all the card's answers share one
  // line.
  EXPECT_NE(answer_lines[1].find("; 12)\u00A0"), std::string::npos) << answer_lines[1];

  // The checks above run even without soffice; only the word-processor comparison is skipped.
  if (!test::Installed("soffice")) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
  // Converts both files to UTF-8 text beside them; if that fails, the soffice log is printed with
  // the failure.
  ASSERT_TRUE(test::ConvertInWordProcessor(folder.path(), "txt:Text (encoded):UTF8",
                                           {cards_name, answers_name}))
      << ReadFile(folder.path() / "soffice.log");
  const auto opened = [&](const std::string& name) {
    // Cuts the three letters "rtf" and keeps the dot, so "….rtf" becomes the "….txt" that the
    // conversion wrote.
    return test::TextFileLines(folder.path() / (name.substr(0, name.size() - 3) + "txt"));
  };
  // The text a word processor reads from each file must match the CLI's text output line for line.
  EXPECT_EQ(opened(cards_name), card_lines);
  EXPECT_EQ(opened(answers_name), answer_lines);
}

}  // namespace
}  // namespace dc::cli
