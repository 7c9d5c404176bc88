/*
 * Reads a PDF's words back from the bounding-box output of pdftotext and groups them into lines.
 * PdfWords scans the output for page and word tags and reads their attributes as numbers. PdfLines
 * orders one page's words by top, then by left within a line.
 */
#include "support/pdf_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dc::test {
namespace {

// Each entity is replaced everywhere before the next; &amp; comes last, so "&amp;lt;" ends as
// "&lt;" and not as "<".
std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), plain);
    }
  }
  return text;
}

}  // namespace

std::vector<PdfWordPage> PdfWords(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null";
  std::string html;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) html.append(buffer, n);
    // A failing exit of pdftotext gives no pages; if popen fails, html stays empty and so do the
    // pages.
    if (::pclose(pipe) != 0) return {};
  }
  std::vector<PdfWordPage> pages;
  // The value of `name="…"` in the tag that starts at `at`.
  const auto attribute = [&html](size_t at, const std::string& name) {
    const size_t start = html.find(name + "=\"", at);
    // A missing attribute reads as 0.
    if (start == std::string::npos) return 0.0;
    return std::strtod(html.c_str() + start + name.size() + 2, nullptr);
  };
  for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    if (html.compare(at, 6, "<page ") == 0) {
      pages.push_back({attribute(at, "width"), attribute(at, "height"), {}});
    } else if (html.compare(at, 6, "<word ") == 0 && !pages.empty()) {
      const size_t text_start = html.find('>', at) + 1;
      const size_t text_end = html.find("</word>", text_start);
      // With no '>' ahead, npos + 1 wraps to 0, which this catches; a cut-off word ends the scan.
      if (text_start == 0 || text_end == std::string::npos) break;
      pages.back().words.push_back({attribute(at, "xMin"), attribute(at, "yMin"),
                                    attribute(at, "xMax"), attribute(at, "yMax"),
                                    Unescaped(html.substr(text_start, text_end - text_start))});
      at = text_end;
    }
  }
  return pages;
}

std::vector<std::vector<PdfWord>> PdfLines(std::vector<PdfWord> words) {
  std::stable_sort(words.begin(), words.end(),
                   [](const PdfWord& a, const PdfWord& b) { return a.top < b.top; });
  std::vector<std::vector<PdfWord>> lines;
  for (const PdfWord& word : words) {
    // A line is keyed to its first word's top: tops 10.0, 10.8 and 11.5 make one line of the first
    // two and a new one at 11.5, since 11.5 − 10.0 > 1.
    if (lines.empty() || word.top - lines.back().front().top > 1.0) lines.emplace_back();
    lines.back().push_back(word);
  }
  for (auto& line : lines) {
    std::stable_sort(line.begin(), line.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
  }
  return lines;
}

}  // namespace dc::test
