#pragma once

#include <string>
#include <string_view>

namespace dc::cli {

// `text` made safe to print on one terminal line: control characters (C0, DEL and C1, such as
// ESC, BEL, a line end or the 8-bit CSI) and bytes that are not UTF-8 are shown as `\xHH`, so
// that an argument echoed in an error line cannot move the cursor, retitle the terminal or
// start a new line. Trailing line ends and blanks are dropped. Valid UTF-8 text is kept as it is.
std::string TerminalLine(std::string_view text);

// A text of the catalogue, which may run over several lines, on one terminal line: each line
// end becomes a blank. What was put into the text (a path, an argument) must have been made
// safe with TerminalLine first.
std::string JoinedLines(std::string text);

}  // namespace dc::cli
