#pragma once

#include <string>

#include "core/document.h"

namespace dc {

// The document as RTF: one paragraph per line, bold and bold italic runs kept, "Times New
// Roman" 12 pt with the Cyrillic character set, on A4 with margins of 2 cm. The lines between
// two empty lines (a card, an answers block) are kept together on one page. Letters of
// Windows-1251 go out as its bytes, everything else as \u escapes, so the file is plain ASCII.
std::string WriteRtf(const Document& document);

}  // namespace dc
