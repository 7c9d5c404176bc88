// A run's series key on standard error, and --key bringing the run, or one card of it, back.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "cli_runner.h"

namespace dc::cli {
namespace {

// The key of the "ключ серии: 3K7Q-M2XP-A9TB" line that ends a run on standard error.
std::string KeyOf(const CliResult& result) {
  // Returns a key only when standard error is exactly the prefix, 14 key characters and a newline.
  // Any other standard error, including the "нет" message or a second line, gives an empty string,
  // which the tests treat as no key. The sizes are in UTF-8 bytes.
  const std::string prefix = "ключ серии: ";
  const std::string& err = result.err;
  if (err.size() != prefix.size() + 15 || err.rfind(prefix, 0) != 0 || err.back() != '\n') {
    return {};
  }
  const std::string key = err.substr(prefix.size(), 14);
  for (size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    // The key has the form XXXX-XXXX-XXXX: hyphens at indexes 4 and 9, and a digit or upper-case
    // Latin letter everywhere else.
    const bool hyphen = i == 4 || i == 9;
    if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return {};
  }
  return key;
}

// A trailing '\r' is removed, so output with CRLF line ends compares equal to output with LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines of the block that starts with `header` and ends before the next empty line.
std::vector<std::string> Block(const std::string& text, const std::string& header) {
  // The block runs from the first line equal to `header` up to, but not including, the next empty
  // line. Only the first match counts. A missing header gives an empty vector, which the tests use
  // to show a card is absent.
  const auto lines = Lines(text);
  std::vector<std::string> block;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != header) continue;
    for (size_t j = i; j < lines.size() && !lines[j].empty(); ++j) block.push_back(lines[j]);
    break;
  }
  return block;
}

// A run without --seed must still print a key, and --key alone, with the same format, must
// reproduce the whole standard output and print the same key again.
TEST(CliKey, EveryRunEndsWithItsKeyAndTheKeyBringsTheRunBack) {
  for (const char* format : {"text", "jsonl"}) {
    const CliResult first =
        RunTool({"--set", "7", "--level", "2", "--from", "1", "--to", "30", "--format", format});
    ASSERT_EQ(first.status, kExitOk) << first.err;
    const std::string key = KeyOf(first);
    ASSERT_FALSE(key.empty()) << first.err;
    const CliResult again = RunTool({"--key", key, "--format", format});
    ASSERT_EQ(again.status, kExitOk) << again.err;
    EXPECT_EQ(again.out, first.out) << format;
    EXPECT_EQ(KeyOf(again), key);
    // Typed as a teacher reads it out: lower case, blanks for hyphens.
    std::string typed = key;
    // The tool must accept a lower-case key with spaces in place of the hyphens.
    for (char& c : typed) c = c == '-' ? ' ' : static_cast<char>(std::tolower(c));
    EXPECT_EQ(RunTool({"--key", typed, "--format", format}).out, first.out) << typed;
  }
}

// A lost card 7.17 is printed again alone, as it was in the whole run, with its answers.
TEST(CliKey, OneCardOfTheSeriesComesBackAsItWasPrinted) {
  const CliResult whole = RunTool({"--set", "7", "--level", "2", "--from", "1", "--to", "30"});
  ASSERT_EQ(whole.status, kExitOk) << whole.err;
  const std::string key = KeyOf(whole);
  // Only the key and the card range are given; set, level and seed come from the key.
  const CliResult one = RunTool({"--key", key, "--from", "17", "--to", "17"});
  ASSERT_EQ(one.status, kExitOk) << one.err;
  EXPECT_EQ(KeyOf(one), key) << "the reprint names the series it belongs to";

  const auto card = Block(whole.out, "Вариант 7.17.");
  // The card block is its header and 12 examples; the answers block is its header and one answer
  // line.
  ASSERT_EQ(card.size(), 13u);
  EXPECT_EQ(Block(one.out, "Вариант 7.17."), card);
  const auto answers = Block(whole.out, "7.17.");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(Block(one.out, "7.17."), answers);
  // Nothing but that card and its answers.
  EXPECT_TRUE(Block(one.out, "Вариант 7.16.").empty());
  EXPECT_TRUE(Block(one.out, "Вариант 7.18.").empty());
  // 17 lines: card block 13, a blank line, answers block 2, a blank line.
  EXPECT_EQ(Lines(one.out).size(), 13u + 1 + 2 + 1);

  // The same set and level may be named; the cards stay the same.
  const CliResult named =
      RunTool({"--key", key, "--set", "7", "--level", "2", "--from", "16", "--to", "18"});
  ASSERT_EQ(named.status, kExitOk) << named.err;
  EXPECT_EQ(Block(named.out, "Вариант 7.17."), card);
}

// A seed of 33554432 is too large to write as a key: the run still succeeds, and standard error
// says it has no key. 33554431 is the largest seed that still gets one.
TEST(CliKey, ASeedTooLargeForAKeySaysTheRunHasNone) {
  const CliResult result =
      RunTool({"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--seed", "33554432"});
  ASSERT_EQ(result.status, kExitOk);
  EXPECT_EQ(result.err, "ключ серии: нет, --seed не меньше 33554432 ключом не записать\n");
  const CliResult small =
      RunTool({"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--seed", "33554431"});
  EXPECT_FALSE(KeyOf(small).empty()) << small.err;
}

TEST(CliKey, AKeyThatCannotServeIsRefusedAndNothingIsWritten) {
  const CliResult whole =
      RunTool({"--set", "3", "--level", "1", "--from", "5", "--to", "9", "--seed", "4242"});
  const std::string key = KeyOf(whole);
  ASSERT_EQ(key.size(), 14u) << whole.err;
  std::string typo = key;
  // Index 5 is the first character after the first hyphen. It becomes 'X', or 'Y' if it already
  // was 'X', so the key changes but keeps only valid symbols.
  typo[5] = typo[5] == 'X' ? 'Y' : 'X';
  TempFolder folder;
  const std::string out = folder.path().string();
  // `says` only has to appear somewhere in the single error line. "too short" keeps 9 characters,
  // such as "3K7Q-M2XP", and the message counts 12 letters and digits, so the hyphens do not
  // count.
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {"typo", {"--key", typo}, "Ключ серии введён с ошибкой: проверьте каждый знак."},
      {"too short", {"--key", key.substr(0, 9)}, "это 12 букв и цифр"},
      {"not a key symbol", {"--key", key.substr(0, 13) + "!"}, "знак, которого в ключах не бывает"},
      {"empty", {"--key", ""}, "это 12 букв и цифр"},
      {"another set",
       {"--key", key, "--set", "4"},
       "--set: Действия 4 — не те, что в ключе: в ключе действия 3."},
      {"another level",
       {"--key", key, "--level", "2"},
       "--level: Уровень 2 — не тот, что в ключе: в ключе уровень 1."},
      {"card before the series",
       {"--key", key, "--from", "4"},
       "--key: В серии этого ключа карточки с 5 по 9."},
      {"card after the series",
       {"--key", key, "--to", "10"},
       "--key: В серии этого ключа карточки с 5 по 9."},
      {"reversed",
       {"--key", key, "--from", "8", "--to", "6"},
       "Начальный № больше конечного: карточки не сформированы."},
      {"a seed beside",
       {"--key", key, "--seed", "4242"},
       "--seed нельзя задать вместе с --key: начальное число уже в ключе"},
  };
  // Each case is tried in text and in rtf with --out set to the folder, so the final file count of
  // zero shows that neither format writes anything when the key is refused.
  for (const auto& c : cases) {
    for (const char* format : {"text", "rtf"}) {
      auto args = c.args;
      args.insert(args.end(), {"--format", format, "--out", out});
      const CliResult result = RunTool(args);
      EXPECT_EQ(result.status, kExitUsage) << c.what;
      EXPECT_TRUE(result.out.empty()) << c.what;
      EXPECT_TRUE(IsOneErrorLine(result.err)) << c.what << ": " << result.err;
      EXPECT_NE(result.err.find(c.says), std::string::npos) << c.what << ": " << result.err;
    }
  }
  EXPECT_EQ(folder.FileCount(), 0u);
}

// A reprint of card 4 as RTF is named after its own range "_4-4", not the series' 1 to 12, and it
// still reports the series key.
TEST(CliKey, TheFilesOfAReprintAreNamedAfterItsCards) {
  const CliResult whole =
      RunTool({"--set", "2", "--level", "3", "--from", "1", "--to", "12", "--seed", "77"});
  const std::string key = KeyOf(whole);
  ASSERT_FALSE(key.empty()) << whole.err;
  TempFolder folder;
  const CliResult saved = RunTool({"--key", key, "--from", "4", "--to", "4", "--format", "rtf",
                                   "--out", folder.path().string()});
  ASSERT_EQ(saved.status, kExitOk) << saved.err;
  EXPECT_EQ(KeyOf(saved), key);
  const auto written = Lines(saved.out);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_NE(written[0].find("_4-4"), std::string::npos) << written[0];
  EXPECT_EQ(folder.FileCount(), 2u);
}

}  // namespace
}  // namespace dc::cli
