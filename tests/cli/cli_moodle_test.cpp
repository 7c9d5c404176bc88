// The question files for Moodle from the command line: saved like the other files, each answer
// the run's own, written as Moodle reads numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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

// "-?digits[.digits]": a number as Moodle's importers read it.
bool MoodleNumber(const std::string& text) {
  size_t at = text.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > start;
  };
  if (!digits()) return false;
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!digits()) return false;
  }
  return at == text.size();
}

// Every answer written between `before` and `after`, such as "{#" and ":0}"; an answer that is
// not a number as Moodle reads it is kept as "<bad …>".
std::vector<std::string> Answers(const std::string& text, const std::string& before,
                                 const std::string& after) {
  std::vector<std::string> found;
  for (size_t at = text.find(before); at != std::string::npos; at = text.find(before, at)) {
    at += before.size();
    const size_t end = text.find(after, at);
    if (end == std::string::npos) break;
    const std::string answer = text.substr(at, end - at);
    found.push_back(MoodleNumber(answer) ? answer : "<bad " + answer + ">");
    at = end;
  }
  return found;
}

TEST(CliMoodle, EachFileIsSavedListedAndHoldsTheRunsAnswers) {
  const std::vector<std::string> expected = JsonAnswers();
  ASSERT_EQ(expected.size(), 360u);
  const struct {
    const char* format;
    const char* name;
    const char* before;  // what an answer is written between in the file
    const char* after;
    size_t questions;
    const char* question;
  } cases[] = {
      {"moodle", "АДсДД_1-30_средний_moodle.xml", "{1:NUMERICAL:=", ":0}", 30,
       R"(<question type="cloze">)"},
      {"gift", "АДсДД_1-30_средний_gift.txt", "{#", ":0}", 360, "::Вариант 7."},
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
    EXPECT_EQ(Answers(text, c.before, c.after), expected);
    size_t questions = 0;
    for (size_t at = text.find(c.question); at != std::string::npos;
         at = text.find(c.question, at + 1)) {
      ++questions;
    }
    EXPECT_EQ(questions, c.questions);
  }
}

// Cards of a key's series made alone are named after their own numbers; the category still
// names the whole series the key holds.
TEST(CliMoodle, CardsOfASeriesAreNamedAfterTheirOwnNumbers) {
  const CliResult whole =
      RunTool({"--set", "7", "--level", "2", "--from", "1", "--to", "30", "--seed", "5"});
  const size_t at = whole.err.find("ключ серии: ");
  ASSERT_NE(at, std::string::npos) << whole.err;
  const std::string key = whole.err.substr(at + 21, 14);
  for (const auto& [format, name] : {std::pair{"moodle", "АДсДД_17-19_средний_moodle.xml"},
                                     std::pair{"gift", "АДсДД_17-19_средний_gift.txt"}}) {
    SCOPED_TRACE(format);
    TempFolder folder;
    const CliResult result = RunTool({"--key", key, "--from", "17", "--to", "19", "--format",
                                      format, "--out", folder.path().string()});
    ASSERT_EQ(result.status, kExitOk) << result.err;
    EXPECT_EQ(result.out, folder / name + "\n");
    const std::string text = ReadFile(folder.path() / name);
    EXPECT_NE(text.find("Вариант 7.17"), std::string::npos);
    EXPECT_EQ(text.find("Вариант 7.16"), std::string::npos);
    EXPECT_EQ(text.find("Вариант 7.20"), std::string::npos);
    EXPECT_NE(text.find("1–30 " + key), std::string::npos) << "the category names the series";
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
