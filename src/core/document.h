#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dc {

enum class TextStyle { kRegular, kBold, kBoldItalic };
enum class Alignment { kLeft, kCenter };

struct TextRun {
  TextStyle style = TextStyle::kRegular;
  std::string text;  // UTF-8, no line breaks

  bool operator==(const TextRun&) const = default;
};

struct DocumentLine {
  std::vector<TextRun> runs;

  std::string Text() const;
  bool operator==(const DocumentLine&) const = default;
};

// An ordered list of lines of styled text with one paragraph alignment. Text is only ever
// appended at the end, in the current style: a whole line, or text added to the open last
// line, where a line break inside the text ends the line.
class Document {
 public:
  void Clear();

  void SetStyle(TextStyle style) { style_ = style; }
  TextStyle Style() const { return style_; }

  void SetAlignment(Alignment alignment) { alignment_ = alignment; }
  Alignment GetAlignment() const { return alignment_; }

  // Adds `text` as a line of its own (closing the open line first, if any).
  void AppendLine(std::string_view text);
  // Adds `text` to the open last line; each "\n" (or "\r\n") in it ends the line.
  void Append(std::string_view text);

  // Every line, the open last line included when it holds text.
  const std::vector<DocumentLine>& Lines() const { return lines_; }
  size_t LineCount() const { return lines_.size(); }
  std::vector<std::string> LineTexts() const;

 private:
  void AddRun(std::string_view text);
  void BreakLine();

  std::vector<DocumentLine> lines_;
  bool last_line_open_ = false;
  TextStyle style_ = TextStyle::kRegular;
  Alignment alignment_ = Alignment::kLeft;
};

}  // namespace dc
