// --format pdf: the two sheets for cutting, written by the real program without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/series/series_key.h"
#include "support/font_config.h"
#include "support/killed_save.h"
#include "support/pdf_words.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCardsName = "АДсДД_1-30_средний_примеры.pdf";
constexpr const char* kAnswersName = "АДсДД_1-30_средний_ответы.pdf";

std::vector<std::string> PdfArgs(const fs::path& folder, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {
      "--set", "7",      "--level", "2",        "--from", "1",     "--to",
      "30",    "--seed", "5",       "--format", "pdf",    "--out", folder.string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

int PageCount(const std::string& path) {
  const CliResult info = RunCommand({"pdfinfo", path});
  const size_t at = info.out.find("Pages:");
  if (info.status != 0 || at == std::string::npos) return -1;
  return std::stoi(info.out.substr(at + 6));
}

std::string PdfText(const std::string& path) {
  return RunCommand({"pdftotext", "-layout", path, "-"}).out;
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class CliPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DC_BUILD_GUI) GTEST_SKIP() << "built without Qt: no PDF module";
  }
  TempFolder folder_;
};

// A teacher's class set: 30 cards on 5 sheets, each card with its number and the series key,
// and the answers of all 30.
TEST_F(CliPdf, ClassSetOfThirtyFillsFivePagesWithTheKeyOnEveryCard) {
  const CliResult result = RunProgramWithoutDisplay(PdfArgs(folder_.path()));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, folder_ / kCardsName + "\n" + folder_ / kAnswersName + "\n");
  EXPECT_EQ(PageCount(folder_ / kCardsName), 5);
  EXPECT_GE(PageCount(folder_ / kAnswersName), 1);

  const auto key = SeriesKeyOf(7, 2, 1, 30, 5);
  ASSERT_TRUE(key);
  const std::string key_text = FormatSeriesKey(*key);
  const std::string cards = PdfText(folder_ / kCardsName);
  const std::string answers = PdfText(folder_ / kAnswersName);
  // On every card, and on the line that names each of the five pages.
  EXPECT_EQ(Occurrences(cards, key_text), 30u + 5u);
  EXPECT_EQ(Occurrences(cards, "Фамилия, имя"), 30u);
  EXPECT_GE(Occurrences(answers, key_text), 1u);
  for (int card = 1; card <= 30; ++card) {
    // The closing dot tells 7.1. from 7.10.
    const std::string header = "Вариант 7." + std::to_string(card) + ".";
    EXPECT_EQ(Occurrences(cards, header), 1u) << header;
    EXPECT_EQ(Occurrences(answers, header), 1u) << header;
  }
}

TEST_F(CliPdf, SheetOptionsSetCountSizeAndNameLine) {
  const struct {
    std::vector<std::string> options;
    int pages;
    size_t name_lines;
  } cases[] = {
      {{}, 5, 30},
      {{"--per-page", "8", "--no-name-line"}, 4, 0},
      {{"--per-page", "1", "--font-size", "16", "--no-name-line"}, 30, 0},
      {{"--per-page", "2", "--font-size", "14"}, 15, 30},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const CliResult result = RunProgramWithoutDisplay(PdfArgs(folder.path(), c.options));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(PageCount(folder / kCardsName), c.pages) << c.options.size();
    EXPECT_EQ(Occurrences(PdfText(folder / kCardsName), "Фамилия"), c.name_lines);
  }
}

TEST_F(CliPdf, BadSheetOptionsAreRefusedAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {PdfArgs(folder_.path(), {"--per-page", "5"}),
       "--per-page: можно только 1, 2, 4, 6, 8, а не «5»"},
      {PdfArgs(folder_.path(), {"--per-page", "08x"}), "--per-page: можно только"},
      {PdfArgs(folder_.path(), {"--font-size", "13"}),
       "--font-size: можно только 12, 14, 16, а не «13»"},
      {PdfArgs(folder_.path(), {"--answers", "list"}),
       "--answers: можно только blocks, table, а не «list»"},
      {PdfArgs(folder_.path(), {"--check-url", "school.example/cards"}),
       "--check-url: нужен адрес страницы"},
      // Eight cards at 16 pt are too tall for A4: the largest count that fits is named.
      {PdfArgs(folder_.path(), {"--per-page", "8", "--font-size", "16"}),
       "8 карточек на странице при шрифте 16 пт не помещаются. Помещаются только 4 карточки. "
       "(--per-page 4)"},
  };
  // The sheets' options go with --format pdf only.
  for (const auto& [option, value] : std::vector<std::pair<std::string, std::string>>{
           {"--per-page", "6"},
           {"--font-size", "12"},
           {"--no-name-line", ""},
           {"--no-key", ""},
           {"--title", "Работа"},
           {"--answer-blanks", ""},
           {"--answers", "table"},
           {"--check-url", "https://school.example/cards/"}}) {
    for (const char* format : {"text", "jsonl", "rtf"}) {
      std::vector<std::string> args = {"--set",    "1",    "--level", "1",
                                       "--from",   "1",    "--to",    "2",
                                       "--format", format, "--out",   folder_.path().string(),
                                       option};
      if (!value.empty()) args.push_back(value);
      const CliResult result = RunProgramWithoutDisplay(args);
      EXPECT_EQ(result.status, 2) << option << " " << format;
      EXPECT_NE(result.err.find(option + ": только для --format pdf"), std::string::npos)
          << result.err;
    }
  }
  for (const auto& c : cases) {
    const CliResult result = RunProgramWithoutDisplay(c.args);
    EXPECT_EQ(result.status, 2) << c.said;
    EXPECT_TRUE(IsOneErrorLine(result.err)) << result.err;
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    EXPECT_EQ(folder_.FileCount(), 0u) << c.said;
  }
}

// The answers of every card of the run as the JSON Lines of the same seed give them: for the
// header "7.17." the words "1)", its answer, "2)", ... "12)", its answer.
std::map<std::string, std::vector<std::string>> AnswersByHeader(
    const std::vector<std::string>& run) {
  std::vector<std::string> args = run;
  args.insert(args.end(), {"--format", "jsonl"});
  const CliResult lines = RunProgramWithoutDisplay(args);
  std::map<std::string, std::vector<std::string>> answers;
  std::istringstream stream(lines.out);
  for (std::string line; std::getline(stream, line);) {
    const auto example = nlohmann::json::parse(line);
    auto& words = answers[std::to_string(example["set"].get<int>()) + "." +
                          std::to_string(example["card"].get<int>()) + "."];
    words.push_back(std::to_string(example["position"].get<int>()) + ")");
    words.push_back(example["answer"].get<std::string>());
  }
  return answers;
}

// A teacher cuts the answers sheet into blocks: under each card's header "Вариант 7.17." lie
// the twelve answers of that card, numbered as on the card, and nothing else; every card of
// the run has its block once, and no example of a card is on the sheet.
TEST_F(CliPdf, TheAnswersSheetHoldsEveryAnswerUnderItsCardsHeader) {
  const std::vector<std::string> run = {"--set", "7",    "--level", "2",      "--from",
                                        "1",     "--to", "30",      "--seed", "5"};
  const auto expected = AnswersByHeader(run);
  ASSERT_EQ(expected.size(), 30u);
  const CliResult result = RunProgramWithoutDisplay(PdfArgs(folder_.path()));
  ASSERT_EQ(result.status, 0) << result.err;
  const auto pages = test::PdfWords(folder_.path() / kAnswersName);
  ASSERT_FALSE(pages.empty());

  std::map<std::string, std::vector<std::string>> found;
  for (size_t p = 0; p < pages.size(); ++p) {
    const auto lines = test::PdfLines(pages[p].words);
    ASSERT_GE(lines.size(), 2u) << "page " << p + 1;
    // The headers of the page's blocks: "Вариант" and the card's number beside it.
    struct Header {
      std::string card;
      double left, top;
    };
    std::vector<Header> headers;
    for (const auto& line : lines) {
      for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i].text == "Вариант")
          headers.push_back({line[i + 1].text, line[i].left, line[i].top});
      }
    }
    ASSERT_FALSE(headers.empty()) << "page " << p + 1;
    // Every word below the page's heading line belongs to the block whose header is the
    // nearest above it and to its left.
    std::map<std::string, std::vector<test::PdfWord>> blocks;
    for (size_t l = 1; l < lines.size(); ++l) {
      for (const auto& word : lines[l]) {
        const Header* owner = nullptr;
        for (const Header& header : headers) {
          if (header.top <= word.top + 1.0 && header.left <= word.left + 1.0 &&
              (!owner || header.top > owner->top + 1.0 ||
               (std::abs(header.top - owner->top) <= 1.0 && header.left > owner->left))) {
            owner = &header;
          }
        }
        ASSERT_NE(owner, nullptr) << "page " << p + 1 << ": \"" << word.text
                                  << "\" under no header";
        blocks[owner->card].push_back(word);
      }
    }
    for (const Header& header : headers) {
      ASSERT_EQ(found.count(header.card), 0u) << header.card << " twice";
      std::vector<std::string>& words = found[header.card];
      for (const auto& line : test::PdfLines(blocks[header.card])) {
        for (const auto& word : line) words.push_back(word.text);
      }
      // The header itself.
      ASSERT_GE(words.size(), 2u);
      EXPECT_EQ(words[0], "Вариант");
      EXPECT_EQ(words[1], header.card);
      words.erase(words.begin(), words.begin() + 2);
    }
  }
  EXPECT_EQ(found, expected);
}

// A count that does not fit is bad input: nothing is written, not even the missing folder it
// would have gone to.
TEST_F(CliPdf, ARefusedSheetMakesNoFolder) {
  const fs::path missing = folder_.path() / "урок" / "7Б";
  const CliResult result =
      RunProgramWithoutDisplay(PdfArgs(missing, {"--per-page", "8", "--font-size", "16"}));
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_FALSE(fs::exists(folder_.path() / "урок"));
  EXPECT_EQ(folder_.FileCount(), 0u);
}

// Both files are saved or neither: the answers' name is taken by a folder, so the old cards
// file stays as it was.
TEST_F(CliPdf, PairIsSavedWholeOrNotAtAll) {
  WriteFile(folder_ / kCardsName, "old cards");
  fs::create_directories(folder_.path() / kAnswersName / "inside");
  const FolderSnapshot before = Snapshot(folder_.path());
  const CliResult result = RunProgramWithoutDisplay(PdfArgs(folder_.path()));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(IsOneErrorLine(result.err)) << result.err;
  EXPECT_EQ(Snapshot(folder_.path()), before);
}

// Saves of one set, each by a run of the program of its own, are the same bytes: the files hold
// no date and their objects (the two faces of the typeface too, which Qt keeps in an order that
// changes from process to process) come in the same order, so that `cmp` tells whether two
// copies are one set. Ten runs: an order left to chance would differ in one of them.
TEST_F(CliPdf, SavesOfOneSetAreTheSameBytes) {
  constexpr int kRuns = 10;
  std::map<std::string, std::string> first;
  for (int run = 0; run < kRuns; ++run) {
    TempFolder folder;
    const CliResult result = RunProgramWithoutDisplay(
        {"--set", "7", "--level", "2", "--from", "1", "--to", "2", "--seed", "5", "--format", "pdf",
         "--out", folder.path().string(), "--answers", "table"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* name : {"АДсДД_1-2_средний_примеры.pdf", "АДсДД_1-2_средний_ответы.pdf"}) {
      const std::string bytes = ReadFile(folder.path() / name);
      if (run == 0) {
        first[name] = bytes;
        const CliResult info = RunCommand({"pdfinfo", folder / name});
        ASSERT_EQ(info.status, 0) << info.err;
        EXPECT_EQ(info.out.find("CreationDate"), std::string::npos) << info.out;
        EXPECT_NE(info.out.find("Pages:"), std::string::npos) << info.out;
      } else {
        EXPECT_TRUE(bytes == first[name]) << name << " of run " << run << " differs";
      }
    }
    if (HasFailure()) break;
  }
}

// The sheets are laid out with the widths of Liberation Serif. Without that typeface (not
// installed, or its files unreadable though listed) the program draws nothing in another one:
// it says why, exit status 1, and the old pair stays as it was.
TEST_F(CliPdf, WithoutItsTypefaceNothingIsDrawnInAnother) {
  const std::string told =
      "decimal-cards-cli: Листы не нарисованы: шрифт Liberation Serif, по которому они размечены, "
      "не установлен или не читается (пакет fonts-liberation2). Другим шрифтом строки вышли бы за "
      "свои места.\n";
  // Another user must be able to save here, so that only the typeface stops the save.
  fs::permissions(folder_.path(), fs::perms::all);
  WriteFile(folder_ / kCardsName, "old cards");
  WriteFile(folder_ / kAnswersName, "old answers");
  const FolderSnapshot before = Snapshot(folder_.path());
  std::string not_possible;
  for (const auto typeface :
       {test::FontConfig::SheetTypeface::kMissing, test::FontConfig::SheetTypeface::kUnreadable}) {
    const bool missing = typeface == test::FontConfig::SheetTypeface::kMissing;
    SCOPED_TRACE(missing ? "not installed" : "unreadable");
    const test::FontConfig fonts(typeface);
    if (!fonts.ready()) {
      not_possible += fonts.reason();
      continue;
    }
    const test::ScopedVariable config("FONTCONFIG_FILE", fonts.file());
    if (missing) {
      const CliResult result = RunProgramWithoutDisplay(PdfArgs(folder_.path()));
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.err, told);
    } else {
      // Root reads any file: a user who is not reads none of the typeface's.
      const int outcome = test::AsUser(65534, [&] {
        const CliResult result = RunProgramWithoutDisplay(PdfArgs(folder_.path()));
        std::cerr << result.err;
        return result.status == 1 && result.err == told ? 0 : 1;
      });
      EXPECT_EQ(outcome, 0);
    }
    EXPECT_EQ(Snapshot(folder_.path()), before);
  }
  if (!not_possible.empty()) GTEST_SKIP() << "not possible here: " << not_possible;
}

// The text, jsonl and rtf runs never load Qt: the program does not link it.
TEST(CliLibraries, TheProgramItselfLinksNoQt) {
  const CliResult libraries = RunCommand({"ldd", DC_CLI_PROGRAM});
  ASSERT_EQ(libraries.status, 0) << libraries.err;
  EXPECT_EQ(libraries.out.find("libQt"), std::string::npos) << libraries.out;
}

}  // namespace
}  // namespace dc::cli
