#pragma once

#include <string>
#include <string_view>

namespace dc::cli {

// `text` made safe to print on one terminal line: control characters (C0, DEL and C1, such as
// ESC, BEL, a line end or the 8-bit CSI) and bytes that are not UTF-8 are shown as `\xHH`, so
// that an argument echoed in an error line cannot move the cursor, retitle the terminal or
// start a new line. Trailing line ends and blanks are dropped. Valid UTF-8 text is kept as it is.
std::string TerminalLine(std::string_view text);

}  // namespace dc::cli
