// Opens the RTF files in a real word processor (LibreOffice, converting to HTML) and checks
// that the paragraphs, their text and the bold / italic runs come back as written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/documents/card_documents.h"
#include "core/documents/rtf_writer.h"
#include "core/run/card_run.h"
#include "core/run/example.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"
#include "support/word_processor.h"

namespace dc {
namespace {

namespace fs = std::filesystem;

struct Style {
  bool bold = false;
  bool italic = false;
};

using Paragraph = std::vector<TextRun>;

TextStyle ToTextStyle(Style style) {
  if (style.bold && style.italic) return TextStyle::kBoldItalic;
  if (style.bold) return TextStyle::kBold;
  return TextStyle::kRegular;
}

void AddText(Paragraph& paragraph, Style style, const std::string& text) {
  if (text.empty()) return;
  const TextStyle text_style = ToTextStyle(style);
  if (!paragraph.empty() && paragraph.back().style == text_style) {
    paragraph.back().text += text;
  } else {
    paragraph.push_back({text_style, text});
  }
}

std::string DecodeEntities(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i] == '\n' ? ' ' : text[i];
      continue;
    }
    const size_t end = text.find(';', i);
    const std::string entity = text.substr(i + 1, end - i - 1);
    if (entity == "nbsp")
      out += "\u00A0";
    else if (entity == "amp")
      out += "&";
    else if (entity == "lt")
      out += "<";
    else if (entity == "gt")
      out += ">";
    else if (entity == "quot")
      out += "\"";
    else
      out += "&" + entity + ";";
    i = end;
  }
  return out;
}

// A small reader for the HTML that LibreOffice writes: paragraphs of text inside nested
// <font>, <b>, <i> and <span style="font-weight/font-style: ..."> elements. Line wrapping
// in the HTML replaces a space by a newline.
std::vector<Paragraph> ReadHtmlParagraphs(const std::string& html) {
  std::vector<Paragraph> paragraphs;
  std::vector<Style> stack{Style{}};
  bool in_paragraph = false;
  size_t i = html.find("<body");
  while (i < html.size()) {
    if (html[i] == '<') {
      const size_t end = html.find('>', i);
      const std::string tag = html.substr(i + 1, end - i - 1);
      i = end + 1;
      const bool closing = !tag.empty() && tag[0] == '/';
      const std::string name =
          tag.substr(closing ? 1 : 0, tag.find_first_of(" />", 1) - (closing ? 1 : 0));
      if (name == "p") {
        if (!closing) paragraphs.emplace_back();
        in_paragraph = !closing;
        stack.assign(1, Style{});
        continue;
      }
      if (name == "br") continue;
      if (closing) {
        if (stack.size() > 1) stack.pop_back();
        continue;
      }
      Style style = stack.back();
      if (name == "b" || name == "strong") style.bold = true;
      if (name == "i" || name == "em") style.italic = true;
      if (tag.find("font-weight: normal") != std::string::npos) style.bold = false;
      if (tag.find("font-weight: bold") != std::string::npos) style.bold = true;
      if (tag.find("font-style: normal") != std::string::npos) style.italic = false;
      if (tag.find("font-style: italic") != std::string::npos) style.italic = true;
      stack.push_back(style);
      continue;
    }
    const size_t next = html.find('<', i);
    std::string text = html.substr(i, next - i);
    i = next;
    if (!in_paragraph) continue;
    // Newlines between the paragraph tag and its first text are layout, not content.
    if (paragraphs.back().empty()) text.erase(0, text.find_first_not_of('\n'));
    AddText(paragraphs.back(), stack.back(), DecodeEntities(text));
  }
  // A trailing newline before </p> is layout too.
  for (auto& paragraph : paragraphs) {
    while (!paragraph.empty() && !paragraph.back().text.empty() &&
           paragraph.back().text.back() == ' ' &&
           paragraph.back().text.find_first_not_of(' ') == std::string::npos) {
      paragraph.pop_back();
    }
  }
  return paragraphs;
}

std::vector<Paragraph> Expected(const Document& document) {
  std::vector<Paragraph> paragraphs;
  for (const auto& line : document.Lines()) {
    Paragraph paragraph;
    for (const auto& run : line.runs) {
      Style style{run.style != TextStyle::kRegular, run.style == TextStyle::kBoldItalic};
      AddText(paragraph, style, run.text);
    }
    paragraphs.push_back(paragraph);
  }
  return paragraphs;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// An empty folder of this test process.
fs::path ScratchFolder() {
  const fs::path dir = fs::temp_directory_path() / ("dc_rtf_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string DescribeParagraph(const Paragraph& paragraph) {
  std::string out;
  for (const auto& run : paragraph) {
    out += "[" + std::to_string(static_cast<int>(run.style)) + ":" + run.text + "]";
  }
  return out;
}

TEST(RtfRoundTrip, WordProcessorShowsTheSameParagraphsTextAndStyles) {
  if (!test::Installed("soffice")) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
  // Set 7 shows all four signs: the plain ones regular, the dot and the colon bold.
  CardRunRequest request;
  request.action = 7;
  request.beg_number = 41;
  request.end_number = 42;
  request.seed = 5;
  request.make_example = [](RunContext& ctx, int action, int kind) {
    ctx.OperandA = 12.5 + kind;
    ctx.OperandB = 0.25;
    CloseExample(ctx, action, kind);
  };
  RunContext ctx;
  Document cards, answers;
  ASSERT_EQ(RunCards(request, ctx, cards, answers).outcome, CardRunOutcome::kCompleted);

  const fs::path dir = ScratchFolder();
  std::ofstream(dir / "cards.rtf", std::ios::binary) << WriteRtf(cards);
  std::ofstream(dir / "answers.rtf", std::ios::binary) << WriteRtf(answers);
  ASSERT_TRUE(test::ConvertInWordProcessor(dir, "html", {"cards.rtf", "answers.rtf"}))
      << ReadFile(dir / "soffice.log");

  for (const auto& [name, document] :
       {std::pair<const char*, const Document*>{"cards", &cards}, {"answers", &answers}}) {
    const std::string html = ReadFile(dir / (std::string(name) + ".html"));
    ASSERT_FALSE(html.empty()) << name;
    const auto actual = ReadHtmlParagraphs(html);
    const auto expected = Expected(*document);
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(DescribeParagraph(actual[i]), DescribeParagraph(expected[i]))
          << name << " line " << i;
    }
  }
  fs::remove_all(dir);
}

// The non-empty lines of every page of a PDF, as pdftotext reads them.
std::vector<std::vector<std::string>> PdfPageLines(const fs::path& pdf) {
  const fs::path text = pdf.string() + ".txt";
  const std::string command = "pdftotext '" + pdf.string() + "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::vector<std::string>> pages(1);
  std::istringstream lines(ReadFile(text));
  for (std::string line; std::getline(lines, line);) {
    for (size_t feed = line.find('\f'); feed != std::string::npos; feed = line.find('\f')) {
      if (feed > 0) pages.back().push_back(line.substr(0, feed));
      pages.emplace_back();
      line.erase(0, feed + 1);
    }
    if (!line.empty()) pages.back().push_back(line);
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// Page sizes in points, as pdfinfo reports them for every page ("Page    1 size: 595 x 842 pts").
std::vector<std::pair<double, double>> PdfPageSizes(const fs::path& pdf) {
  const fs::path info = pdf.string() + ".info";
  const std::string command =
      "pdfinfo -f 1 -l 9999 '" + pdf.string() + "' > '" + info.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::pair<double, double>> sizes;
  std::istringstream lines(ReadFile(info));
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(" size: ");
    if (!line.starts_with("Page ") || at == std::string::npos) continue;
    double width = 0;
    double height = 0;
    if (std::sscanf(line.c_str() + at, " size: %lf x %lf", &width, &height) == 2) {
      sizes.emplace_back(width, height);
    }
  }
  return sizes;
}

// The card number of a header line such as "Вариант 1.17." (prefix "Вариант 1."), or 0.
int HeaderNumber(const std::string& line, const std::string& prefix) {
  if (!line.starts_with(prefix) || !line.ends_with('.')) return 0;
  const std::string digits = line.substr(prefix.size(), line.size() - prefix.size() - 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(digits);
}

// A word processor lays a saved run out on A4 and never breaks a page inside a card or
// inside an answers block: every page starts with a header and holds whole blocks.
TEST(RtfRoundTrip, WordProcessorPrintsWholeCardsOnA4) {
  if (!test::Installed("soffice") || !test::Installed("pdftotext") || !test::Installed("pdfinfo")) {
    GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";
  }
  CardRunRequest request = RequestOf({1, 3, 1, 30}, 12, MakeExample);
  RunContext ctx;
  Document cards, answers;
  ASSERT_EQ(RunCards(request, ctx, cards, answers).outcome, CardRunOutcome::kCompleted);

  const fs::path dir = ScratchFolder();
  std::ofstream(dir / "cards.rtf", std::ios::binary) << WriteRtf(cards);
  std::ofstream(dir / "answers.rtf", std::ios::binary) << WriteRtf(answers);
  ASSERT_TRUE(test::ConvertInWordProcessor(dir, "pdf", {"cards.rtf", "answers.rtf"}))
      << ReadFile(dir / "soffice.log");

  // How many lines each block takes after its header: twelve examples, one answers line
  // (which pdftotext may split where the word processor wraps it).
  const struct {
    const char* name;
    const char* header;
    size_t min_lines;
    size_t max_lines;
  } documents[] = {
      {"cards", "Вариант 1.", 12, 12},
      {"answers", "1.", 1, 10},
  };
  for (const auto& document : documents) {
    SCOPED_TRACE(document.name);
    const fs::path pdf = dir / (std::string(document.name) + ".pdf");
    const auto sizes = PdfPageSizes(pdf);
    ASSERT_GE(sizes.size(), 2u);
    for (const auto& [width, height] : sizes) {
      EXPECT_NEAR(width, 595.3, 1.0);
      EXPECT_NEAR(height, 841.9, 1.0);
    }
    const auto pages = PdfPageLines(pdf);
    ASSERT_EQ(pages.size(), sizes.size());
    int next_card = 1;
    for (size_t page = 0; page < pages.size(); ++page) {
      const auto& lines = pages[page];
      size_t i = 0;
      while (i < lines.size()) {
        ASSERT_EQ(HeaderNumber(lines[i], document.header), next_card)
            << "page " << page + 1 << " line " << i + 1 << ": " << lines[i];
        ++next_card;
        size_t end = i + 1;
        while (end < lines.size() && HeaderNumber(lines[end], document.header) == 0) ++end;
        const size_t body = end - i - 1;
        EXPECT_GE(body, document.min_lines) << "page " << page + 1 << " ends inside " << lines[i];
        EXPECT_LE(body, document.max_lines) << lines[i];
        // The block ends on this page: its last line closes it with a full stop.
        EXPECT_EQ(lines[end - 1].back(), '.') << "page " << page + 1 << ": " << lines[end - 1];
        i = end;
      }
    }
    EXPECT_EQ(next_card, 31);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dc
