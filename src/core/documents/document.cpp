/*
 * Turns appended text into StartLine, AddText and EndLine calls for any sink, with line_open_
 * recording whether the last line is still open; Document keeps what it hears as lines of style
 * runs.
 */
#include "core/documents/document.h"

namespace dc {
namespace {

// A plain loop: the pieces are short, shorter than the cost of a call.
size_t FindLineBreak(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string DocumentLine::Text() const {
  std::string text;
  for (const auto& run : runs) text += run.text;
  return text;
}

void DocumentSink::Clear() {
  RemoveLines();
  line_open_ = false;
}

void DocumentSink::AppendLine(std::string_view text) {
  // Closing an open line first makes the text a line of its own, and the BreakLine after it ends
  // the line even for empty text, so AppendLine("") adds an empty line.
  if (line_open_) BreakLine();
  Append(text);
  BreakLine();
}

void DocumentSink::Append(std::string_view text) {
  while (!text.empty()) {
    const size_t eol = FindLineBreak(text);
    std::string_view piece = text.substr(0, eol);
    // A '\r' is dropped only before a '\n': "a\r\nb" ends the line "a" and leaves "b" open, while
    // a trailing '\r' stays.
    if (!piece.empty() && piece.back() == '\r' && eol != std::string_view::npos) {
      piece.remove_suffix(1);
    }
    if (!line_open_) {
      StartLine();
      line_open_ = true;
    }
    if (!piece.empty()) AddText(piece);
    if (eol == std::string_view::npos) break;
    BreakLine();
    text.remove_prefix(eol + 1);
  }
}

void DocumentSink::BreakLine() {
  if (!line_open_) StartLine();
  EndLine();
  line_open_ = false;
}

std::vector<std::string> Document::LineTexts() const {
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const auto& line : lines_) texts.push_back(line.Text());
  return texts;
}

void Document::AddText(std::string_view text) {
  // StartLine has always run before AddText, so back() exists; a piece in the style of the last
  // run is joined to that run.
  auto& runs = lines_.back().runs;
  if (!runs.empty() && runs.back().style == style_) {
    runs.back().text += text;
  } else {
    runs.push_back(TextRun{style_, std::string(text)});
  }
}

}  // namespace dc
