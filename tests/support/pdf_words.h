#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dc::test {

// A word of a PDF page and its box, in points from the page's top left corner.
struct PdfWord {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  std::string text;
};

struct PdfWordPage {
  double width = 0;
  double height = 0;
  std::vector<PdfWord> words;
};

// The pages of a PDF with their words, as `pdftotext -bbox` reads them back (Debian package
// poppler-utils); empty when it cannot read the file.
std::vector<PdfWordPage> PdfWords(const std::filesystem::path& pdf);

// The words of a page line by line: words whose tops lie within a point of each other make one
// line, read from left to right; the lines from the top down.
std::vector<std::vector<PdfWord>> PdfLines(std::vector<PdfWord> words);

}  // namespace dc::test
