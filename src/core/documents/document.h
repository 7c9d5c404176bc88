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
// the text ends the line. The breaking into lines is done here, once, for every kind of
// document; a document only hears of a line starting, its text, and its end.
class DocumentSink {
 public:
  virtual ~DocumentSink() = default;

  // Removes every line; the style and the alignment stay.
  void Clear();
  virtual void SetStyle(TextStyle style) = 0;
  virtual void SetAlignment(Alignment alignment) = 0;
  // Adds `text` as a line of its own (closing the open line first, if any).
  void AppendLine(std::string_view text);
  // Adds `text` to the open last line; each "\n" (or "\r\n") in it ends the line.
  void Append(std::string_view text);
  // True for a document nobody reads: a writer may leave it out.
  virtual bool Discards() const { return false; }

 protected:
  bool LineOpen() const { return line_open_; }

 private:
  // A line begins (it may stay empty).
  virtual void StartLine() = 0;
  // Text without line breaks, never empty, for the line begun last.
  virtual void AddText(std::string_view text) = 0;
  // The line begun last is complete.
  virtual void EndLine() = 0;
  virtual void RemoveLines() = 0;

  void BreakLine();

  bool line_open_ = false;
};

// A document nobody reads: the other one of a pair when only one is wanted.
class DiscardedDocument : public DocumentSink {
 public:
  void SetStyle(TextStyle) override {}
  void SetAlignment(Alignment) override {}
  bool Discards() const override { return true; }

 private:
  void StartLine() override {}
  void AddText(std::string_view) override {}
  void EndLine() override {}
  void RemoveLines() override {}
};

// An ordered list of lines of styled text with one paragraph alignment, as the window shows it
// and the RTF writer saves it.
class Document : public DocumentSink {
 public:
  void SetStyle(TextStyle style) override { style_ = style; }
  TextStyle Style() const { return style_; }

  void SetAlignment(Alignment alignment) override { alignment_ = alignment; }
  Alignment GetAlignment() const { return alignment_; }

  // Every line, the open last line included.
  const std::vector<DocumentLine>& Lines() const { return lines_; }
  size_t LineCount() const { return lines_.size(); }
  std::vector<std::string> LineTexts() const;

 private:
  void StartLine() override { lines_.emplace_back(); }
  void AddText(std::string_view text) override;
  void EndLine() override {}
  void RemoveLines() override { lines_.clear(); }

  std::vector<DocumentLine> lines_;
  TextStyle style_ = TextStyle::kRegular;
  Alignment alignment_ = Alignment::kLeft;
};

}  // namespace dc
