// The question files for Moodle from the command line: saved like the other files, each answer
// the run's own, written as Moodle reads numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "cli/cli_app.h"
#include "cli_runner.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> MoodleArgs(const std::string& format, const fs::path& folder) {
  return {"--set", "7",      "--level", "2",        "--from", "1",     "--to",
          "30",    "--seed", "5",       "--format", format,   "--out", folder.string()};
}

// The answers of the same run as JSON Lines gives them, with the point Moodle reads.
std::vector<std::string> JsonAnswers() {
  const CliResult jsonl = RunTool({"--set", "7", "--level", "2", "--from", "1", "--to", "30",
                                   "--seed", "5", "--format", "jsonl"});
  std::vector<std::string> answers;
  std::istringstream lines(jsonl.out);
  for (std::string line; std::getline(lines, line);) {
    std::string answer = nlohmann::json::parse(line)["answer"];
    for (char& c : answer) c = c == ',' ? '.' : c;
    answers.push_back(answer);
  }
  return answers;
}

std::vector<std::string> AllMatches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1]);
  }
  return found;
}

TEST(CliMoodle, EachFileIsSavedListedAndHoldsTheRunsAnswers) {
  const std::vector<std::string> expected = JsonAnswers();
  ASSERT_EQ(expected.size(), 360u);
  const struct {
    const char* format;
    const char* name;
    const char* answer;  // how an answer is written in the file
    size_t questions;
    const char* question;
  } cases[] = {
      {"moodle", "АДсДД_1-30_средний_moodle.xml", R"(\{1:NUMERICAL:=(-?[0-9]+(?:\.[0-9]+)?):0\})",
       30, R"(<question type="cloze">)"},
      {"gift", "АДсДД_1-30_средний_gift.txt", R"(\{#(-?[0-9]+(?:\.[0-9]+)?):0\})", 360,
       "::Вариант 7."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    TempFolder folder;
    const CliResult result = RunTool(MoodleArgs(c.format, folder.path()));
    ASSERT_EQ(result.status, kExitOk) << result.err;
    EXPECT_EQ(result.out, folder / c.name + "\n");
    EXPECT_EQ(WithoutKeyLine(result.err), "");
    EXPECT_NE(result.err.find("ключ серии: "), std::string::npos);
    EXPECT_EQ(folder.FileCount(), 1u);
    const std::string text = ReadFile(folder.path() / c.name);
    EXPECT_EQ(AllMatches(text, std::regex(c.answer)), expected);
    size_t questions = 0;
    for (size_t at = text.find(c.question); at != std::string::npos;
         at = text.find(c.question, at + 1)) {
      ++questions;
    }
    EXPECT_EQ(questions, c.questions);
  }
}

TEST(CliMoodle, TheXmlFileIsWellFormed) {
  TempFolder folder;
  ASSERT_EQ(RunTool(MoodleArgs("moodle", folder.path())).status, kExitOk);
  const CliResult lint =
      RunCommand({"xmllint", "--noout", folder / "АДсДД_1-30_средний_moodle.xml"});
  EXPECT_EQ(lint.status, 0) << lint.err;
}

// A name taken by a folder: nothing is saved and the folder is as it was.
TEST(CliMoodle, AFailedSaveLeavesTheFolderAsItWas) {
  TempFolder folder;
  fs::create_directories(folder.path() / "АДсДД_1-30_средний_gift.txt" / "inside");
  const FolderSnapshot before = Snapshot(folder.path());
  const CliResult result = RunTool(MoodleArgs("gift", folder.path()));
  EXPECT_EQ(result.status, kExitRunFailed);
  EXPECT_TRUE(IsOneErrorLine(result.err)) << result.err;
  EXPECT_EQ(Snapshot(folder.path()), before);
}

}  // namespace
}  // namespace dc::cli
