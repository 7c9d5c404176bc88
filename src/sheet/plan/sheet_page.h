#pragma once

#include <string>
#include <vector>

#include "sheet/plan/sheet_font.h"

namespace dc {

// What a page of the sheets holds, placed: lengths in points (1/72 inch) from the paper's top
// left corner.

struct PlacedText {
  double x = 0;  // the left end, or the right end when `right_aligned`
  double y = 0;  // the baseline
  double size = 12;
  FontFace face = FontFace::kRegular;
  bool right_aligned = false;
  std::string text;
};

struct PlacedLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.5;
  bool dashed = false;  // a cut line: 4 pt dashes, 3 pt gaps
};

// A QR code: its square (without the quiet zone, which the layout keeps free around it) and
// the text it holds.
struct PlacedCode {
  double x = 0, y = 0, side = 0;
  std::string text;
};

struct SheetPage {
  double width = 0;  // the paper, turned as the page is printed
  double height = 0;
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
  std::vector<PlacedCode> codes;
};

struct SheetRect {
  double x = 0, y = 0, width = 0, height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

}  // namespace dc
