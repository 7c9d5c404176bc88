#pragma once

#include <string>
#include <string_view>

namespace dc::cli {

// `text` made safe to print on one terminal line: control characters (C0, DEL and C1, such as
// ESC, BEL, a line end or the 8-bit CSI), the controls of bidirectional text (U+202A..U+202E,
// U+2066..U+2069, U+200E, U+200F, U+061C) and bytes that are not UTF-8 are shown as `\xHH`,
// byte by byte, so that an argument echoed in an error line cannot move the cursor, retitle
// the terminal, start a new line or show a name turned around. Trailing line ends and blanks are
// dropped. Valid UTF-8 text is kept as it is.
std::string TerminalLine(std::string_view text);

// A text of the catalogue, which may run over several lines, on one terminal line: each line
// end becomes a blank. What was put into the text (a path, an argument) must have been made
// safe with TerminalLine first.
std::string JoinedLines(std::string text);

}  // namespace dc::cli
