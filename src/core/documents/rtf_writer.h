#pragma once

#include <string>
#include <string_view>

#include "core/documents/document.h"
#include "core/documents/text_buffer.h"

namespace dc {

// A document written straight into RTF as it is appended to: one paragraph per line, bold and
// bold italic runs kept, "Times New Roman" 12 pt with the Cyrillic character set, on A4 with
// margins of 2 cm. The lines between two empty lines (a card, an answers block) are kept
// together on one page. Letters of Windows-1251 go out as its bytes, everything else as \u
// escapes, so the text is plain ASCII. A line takes the alignment in force when it ends.
class RtfDocument : public DocumentSink {
 public:
  RtfDocument();

  void SetStyle(TextStyle style) override { style_ = style; }
  void SetAlignment(Alignment alignment) override { alignment_ = alignment; }

  // Ends the open line, if any, and closes the RTF text; nothing is appended after this.
  const TextBuffer& Finish();

 private:
  void StartLine() override;
  void AddText(std::string_view text) override;
  void EndLine() override;
  void RemoveLines() override;

  void WritePending(bool next_has_text);

  TextBuffer out_;
  TextStyle style_ = TextStyle::kRegular;
  Alignment alignment_ = Alignment::kLeft;
  // The runs of the line being written, as RTF.
  std::string line_;
  bool line_has_text_ = false;
  TextStyle line_style_ = TextStyle::kRegular;
  // The last complete line waits for the next one: it keeps with it when both hold text.
  std::string pending_;
  bool pending_has_text_ = false;
  Alignment pending_alignment_ = Alignment::kLeft;
  bool has_pending_ = false;
  bool finished_ = false;
};

// The RTF of a whole document, as an RtfDocument given the same lines writes it.
std::string WriteRtf(const Document& document);

}  // namespace dc
