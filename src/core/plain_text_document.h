#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/document.h"
#include "core/text_buffer.h"

namespace dc {

// A document kept as plain text only: the text of every line followed by "\n", the same lines
// as a Document given the same appends, without styles. What the command line prints.
class PlainTextDocument : public DocumentSink {
 public:
  void Clear() override;
  void SetStyle(TextStyle) override {}
  void SetAlignment(Alignment) override {}
  void AppendLine(std::string_view text) override;
  void Append(std::string_view text) override;

  // The whole text; an open last line is ended too.
  bool WriteTo(std::ostream& out) const;
  std::string Text() const;
  size_t Size() const { return text_.Size() + (last_line_open_ ? 1 : 0); }

 private:
  void BreakLine();

  TextBuffer text_;
  bool last_line_open_ = false;
};

}  // namespace dc
