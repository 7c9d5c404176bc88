#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/documents/document.h"
#include "core/documents/text_buffer.h"

namespace dc {

// A document kept as plain text only: the text of every line followed by "\n", the same lines
// as a Document given the same appends, without styles. What the command line prints.
class PlainTextDocument : public DocumentSink {
 public:
  void SetStyle(TextStyle) override {}
  void SetAlignment(Alignment) override {}

  // The whole text; an open last line is ended too.
  bool WriteTo(std::ostream& out) const;
  std::string Text() const;
  size_t Size() const { return text_.Size() + (LineOpen() ? 1 : 0); }

 private:
  void StartLine() override {}
  void AddText(std::string_view text) override { text_.Append(text); }
  void EndLine() override { text_.Append('\n'); }
  void RemoveLines() override { text_.Clear(); }

  TextBuffer text_;
};

}  // namespace dc
