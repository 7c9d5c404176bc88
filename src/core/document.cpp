/*
 * Keeps a document as lines of styled runs. Append splits its text at each newline, dropping a
 * carriage return only when it comes just before that newline, and adds runs to the open last
 * line, merging a run into the previous one when their styles match. AppendLine closes any open
 * line, adds its text, then closes that line too.
 */
#include "core/document.h"

namespace dc {

std::string DocumentLine::Text() const {
  std::string text;
  for (const auto& run : runs) text += run.text;
  return text;
}

void Document::Clear() {
  lines_.clear();
  last_line_open_ = false;
}

void Document::AppendLine(std::string_view text) {
  if (last_line_open_) BreakLine();
  Append(text);
  BreakLine();
}

void Document::Append(std::string_view text) {
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view piece = text.substr(0, eol);
    // A lone '\r' in the last piece, with no '\n' after it, is kept.
    if (!piece.empty() && piece.back() == '\r' && eol != std::string_view::npos) {
      piece.remove_suffix(1);
    }
    AddRun(piece);
    if (eol == std::string_view::npos) break;
    BreakLine();
    text.remove_prefix(eol + 1);
  }
}

std::vector<std::string> Document::LineTexts() const {
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const auto& line : lines_) texts.push_back(line.Text());
  return texts;
}

void Document::AddRun(std::string_view text) {
  if (!last_line_open_) {
    lines_.emplace_back();
    last_line_open_ = true;
  }
  // An empty run still opens a line, so AppendLine("") adds a blank line.
  if (text.empty()) return;
  auto& runs = lines_.back().runs;
  if (!runs.empty() && runs.back().style == style_) {
    runs.back().text += text;
  } else {
    runs.push_back(TextRun{style_, std::string(text)});
  }
}

void Document::BreakLine() {
  if (!last_line_open_) lines_.emplace_back();
  last_line_open_ = false;
}

}  // namespace dc
