#include "core/documents/rtf_writer.h"

#include <cstdint>

#include "core/documents/cp1251.h"

namespace dc {
namespace {

// A4 with margins of 2 cm, in twips, so that a word processor does not fall back to its own
// paper size.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman;}}\r\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n"
    "\\viewkind4\\uc1";

void AppendHexByte(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

void AppendEscapedText(std::string& out, std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp == U'\\' || cp == U'{' || cp == U'}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == 0x00A0) {
      out += "\\~";
    } else if (cp >= 0x20 && cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x20) {
      out += ' ';
    } else if (const auto byte = ToCp1251(cp)) {
      AppendHexByte(out, *byte);
    } else {
      // \uN with a "?" for readers without Unicode; N is a signed 16-bit number.
      const long value = cp > 0xFFFF ? 0x3F : static_cast<int16_t>(static_cast<uint16_t>(cp));
      out += "\\u" + std::to_string(value) + "?";
    }
  }
}

const char* StyleControls(TextStyle style) {
  switch (style) {
    case TextStyle::kBold:
      return "\\b\\i0 ";
    case TextStyle::kBoldItalic:
      return "\\b\\i ";
    case TextStyle::kRegular:
    default:
      return "\\b0\\i0 ";
  }
}

}  // namespace

RtfDocument::RtfDocument() {
  out_.Append(kHeader);
}

void RtfDocument::RemoveLines() {
  out_.Clear();
  out_.Append(kHeader);
  line_.clear();
  pending_.clear();
  has_pending_ = false;
  finished_ = false;
}

void RtfDocument::StartLine() {
  line_.clear();
  line_has_text_ = false;
}

void RtfDocument::AddText(std::string_view text) {
  // Neighbouring pieces of one style are one run.
  if (!line_has_text_ || style_ != line_style_) {
    line_ += StyleControls(style_);
    line_style_ = style_;
  }
  line_has_text_ = true;
  AppendEscapedText(line_, text);
}

void RtfDocument::EndLine() {
  // Whether a line keeps with the next is known when the next one ends.
  if (has_pending_) WritePending(line_has_text_);
  pending_.swap(line_);
  pending_has_text_ = line_has_text_;
  pending_alignment_ = alignment_;
  has_pending_ = true;
}

void RtfDocument::WritePending(bool next_has_text) {
  out_.Append("\\pard");
  out_.Append(pending_alignment_ == Alignment::kCenter ? "\\qc" : "\\ql");
  // Consecutive lines form a block (a card, a header with its answers) that an empty line
  // ends; a block stays on one page: no line of it is split, and each keeps with the next.
  if (pending_has_text_) out_.Append(next_has_text ? "\\keep\\keepn" : "\\keep");
  out_.Append("\\f0\\fs24 ");
  out_.Append(pending_);
  out_.Append("\\par\r\n");
  has_pending_ = false;
}

const TextBuffer& RtfDocument::Finish() {
  if (finished_) return out_;
  if (LineOpen()) Append("\n");
  if (has_pending_) WritePending(false);
  out_.Append("}\r\n");
  finished_ = true;
  return out_;
}

std::string WriteRtf(const Document& document) {
  RtfDocument rtf;
  rtf.SetAlignment(document.GetAlignment());
  for (const auto& line : document.Lines()) {
    for (const auto& run : line.runs) {
      rtf.SetStyle(run.style);
      rtf.Append(run.text);
    }
    rtf.Append("\n");
  }
  return rtf.Finish().ToString();
}

}  // namespace dc
