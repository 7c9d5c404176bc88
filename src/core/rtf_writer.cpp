#include "core/rtf_writer.h"

#include <cstdio>

#include "core/cp1251.h"

namespace dc {
namespace {

void AppendHexByte(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

void AppendEscapedText(std::string& out, const std::string& utf8) {
  for (const char32_t cp : DecodeUtf8(utf8)) {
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

std::string WriteRtf(const Document& document) {
  // A4 with margins of 2 cm, in twips, so that a word processor does not fall back to its
  // own paper size.
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
      "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman;}}\r\n"
      "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n"
      "\\viewkind4\\uc1";
  const char* align = document.GetAlignment() == Alignment::kCenter ? "\\qc" : "\\ql";
  const auto& lines = document.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    out += "\\pard";
    out += align;
    // Consecutive lines form a block (a card, a header with its answers) that an empty line
    // ends; a block stays on one page: no line of it is split, and each keeps with the next.
    if (!lines[i].runs.empty()) {
      out += "\\keep";
      if (i + 1 < lines.size() && !lines[i + 1].runs.empty()) out += "\\keepn";
    }
    out += "\\f0\\fs24 ";
    for (const auto& run : lines[i].runs) {
      out += StyleControls(run.style);
      AppendEscapedText(out, run.text);
    }
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}

}  // namespace dc
