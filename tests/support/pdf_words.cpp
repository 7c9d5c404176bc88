#include "support/pdf_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace dc::test {
namespace {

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
    if (::pclose(pipe) != 0) return {};
  }
  static const std::regex tag(
      "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
      "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
  std::vector<PdfWordPage> pages;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& match = *it;
    if (match[1].matched) {
      pages.push_back({std::stod(match[1]), std::stod(match[2]), {}});
    } else if (!pages.empty()) {
      pages.back().words.push_back({std::stod(match[3]), std::stod(match[4]), std::stod(match[5]),
                                    std::stod(match[6]), Unescaped(match[7])});
    }
  }
  return pages;
}

std::vector<std::vector<PdfWord>> PdfLines(std::vector<PdfWord> words) {
  std::stable_sort(words.begin(), words.end(),
                   [](const PdfWord& a, const PdfWord& b) { return a.top < b.top; });
  std::vector<std::vector<PdfWord>> lines;
  for (const PdfWord& word : words) {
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
