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

// What the card run writes a document through. Text is only ever appended at the end, in the
// current style: a whole line, or text added to the open last line, where a line break inside
// the text ends the line.
class DocumentSink {
 public:
  virtual ~DocumentSink() = default;

  // Removes every line; the style and the alignment stay.
  virtual void Clear() = 0;
  virtual void SetStyle(TextStyle style) = 0;
  virtual void SetAlignment(Alignment alignment) = 0;
  // Adds `text` as a line of its own (closing the open line first, if any).
  virtual void AppendLine(std::string_view text) = 0;
  // Adds `text` to the open last line; each "\n" (or "\r\n") in it ends the line.
  virtual void Append(std::string_view text) = 0;
};

// An ordered list of lines of styled text with one paragraph alignment, as the window shows it
// and the RTF writer saves it.
class Document : public DocumentSink {
 public:
  void Clear() override;

  void SetStyle(TextStyle style) override { style_ = style; }
  TextStyle Style() const { return style_; }

  void SetAlignment(Alignment alignment) override { alignment_ = alignment; }
  Alignment GetAlignment() const { return alignment_; }

  void AppendLine(std::string_view text) override;
  void Append(std::string_view text) override;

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
