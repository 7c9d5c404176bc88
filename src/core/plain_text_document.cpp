/*
 * Keeps plain text in a TextBuffer plus a flag saying whether the last line still lacks its "\n".
 * Append splits input at line breaks, and AppendLine closes any open line first. WriteTo, Text and
 * Size add the missing final break without storing it, so appends can go on afterwards.
 */
#include "core/plain_text_document.h"

namespace dc {

void PlainTextDocument::Clear() {
  text_.Clear();
  last_line_open_ = false;
}

void PlainTextDocument::AppendLine(std::string_view text) {
  if (last_line_open_) BreakLine();
  Append(text);
  BreakLine();
}

namespace {

// A plain loop: the pieces are short, shorter than the cost of a call.
size_t FindLineBreak(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return i;
  }
  return std::string_view::npos;
}

}  // namespace

void PlainTextDocument::Append(std::string_view text) {
  while (!text.empty()) {
    const size_t eol = FindLineBreak(text);
    std::string_view piece = text.substr(0, eol);
    // A "\r" is dropped only when a "\n" follows it, so "a\r\nb" gives the lines "a" and "b",
    // while a "\r" at the very end of the text stays in it.
    if (!piece.empty() && piece.back() == '\r' && eol != std::string_view::npos) {
      piece.remove_suffix(1);
    }
    text_.Append(piece);
    last_line_open_ = true;
    if (eol == std::string_view::npos) break;
    BreakLine();
    text.remove_prefix(eol + 1);
  }
}

void PlainTextDocument::BreakLine() {
  text_.Append('\n');
  last_line_open_ = false;
}

bool PlainTextDocument::WriteTo(std::ostream& out) const {
  text_.WriteTo(out);
  if (last_line_open_) out.put('\n');
  return static_cast<bool>(out);
}

std::string PlainTextDocument::Text() const {
  return text_.ToString() + (last_line_open_ ? "\n" : "");
}

}  // namespace dc
