#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_runner.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

struct BadInput {
  const char* what;
  std::vector<std::string> args;
};

TEST(CliErrors, OneLineOnStderrStatusTwoAndNothingWritten) {
  TempFolder folder;
  const std::string out = folder.path().string();
  const std::string missing = (folder.path() / "missing").string();
  const BadInput cases[] = {
      {"unknown option",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--colour", "red"}},
      {"missing value", {"--set", "1", "--level", "1", "--from", "1", "--to"}},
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
      {"bad format", {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--format", "pdf"}},
      {"missing folder",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--format", "rtf", "--out",
        missing}},
      {"unwritable folder",
       {"--set", "1", "--level", "1", "--from", "1", "--to", "1", "--format", "rtf", "--out",
        "/proc"}},
  };
  for (const auto& c : cases) {
    const CliResult result = RunTool(c.args);
    EXPECT_EQ(result.status, kExitUsage) << c.what;
    EXPECT_TRUE(result.out.empty()) << c.what;
    EXPECT_TRUE(IsOneErrorLine(result.err)) << c.what << ": " << result.err;
  }
  EXPECT_EQ(folder.FileCount(), 0u);
  EXPECT_FALSE(fs::exists(missing));
}

TEST(Cli, HelpPrintsUsage) {
  const CliResult result = RunTool({"--help"});
  EXPECT_EQ(result.status, kExitOk);
  EXPECT_NE(result.out.find("--set"), std::string::npos);
  EXPECT_NE(result.out.find("--seed"), std::string::npos);
  EXPECT_TRUE(result.err.empty());
}

// "decimal-cards-cli 1.2.3" on one line, even beside the options a run needs.
TEST(Cli, VersionPrintsTheProgramAndItsVersion) {
  const std::string program = "decimal-cards-cli ";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"},
        std::vector<std::string>{"--set", "1", "--level", "1", "--version"}}) {
    const CliResult result = RunTool(args);
    EXPECT_EQ(result.status, kExitOk);
    EXPECT_TRUE(result.err.empty());
    ASSERT_TRUE(result.out.starts_with(program) && result.out.ends_with("\n")) << result.out;
    const std::string version =
        result.out.substr(program.size(), result.out.size() - program.size() - 1);
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_TRUE(!version.starts_with('.') && !version.ends_with('.') &&
                version.find("..") == std::string::npos &&
                std::all_of(version.begin(), version.end(),
                            [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
        << version;
  }
}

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
  ASSERT_EQ(all.size(), 3u * 14 + 3u * 3);
  EXPECT_EQ(all[0], "Вариант 1.9.");
  EXPECT_EQ(all[42], "1.9.");
  EXPECT_EQ(all[43].rfind("1)\u00A0", 0), 0u);
}

TEST(Cli, JsonLinesHaveTheDocumentedKeysInOrder) {
  const CliResult result = RunTool({"--set", "1", "--level", "3", "--from", "17", "--to", "18",
                                    "--seed", "7", "--format", "jsonl"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  std::istringstream lines(result.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    const auto json = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"set", "level", "card", "position", "kind", "a", "sign",
                                        "b", "answer", "a_raw", "b_raw", "answer_raw"}));
    EXPECT_EQ(json["set"], 1);
    EXPECT_EQ(json["level"], 3);
    EXPECT_EQ(json["card"], 17 + count / 12);
    EXPECT_EQ(json["position"], count % 12 + 1);
    EXPECT_EQ(json["sign"], "+");
  }
  EXPECT_EQ(count, 24);
}

TEST(Cli, RtfWritesTheTwoNamedFiles) {
  TempFolder folder;
  const CliResult result =
      RunTool({"--set", "1", "--level", "3", "--from", "7", "--to", "7", "--seed", "1", "--format",
               "rtf", "--out", folder.path().string()});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  const fs::path cards = folder.path() / "СДД_7-7_сложный_примеры.rtf";
  const fs::path answers = folder.path() / "СДД_7-7_сложный_ответы.rtf";
  ASSERT_TRUE(fs::exists(cards));
  ASSERT_TRUE(fs::exists(answers));
  EXPECT_EQ(folder.FileCount(), 2u);
  std::ifstream file(cards, std::ios::binary);
  std::string head(6, '\0');
  file.read(head.data(), 6);
  EXPECT_EQ(head, "{\\rtf1");
  EXPECT_EQ(result.out, cards.string() + "\n" + answers.string() + "\n");
}

}  // namespace
}  // namespace dc::cli
