#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dc {

// The Windows-1251 byte of a Unicode code point, or nothing where the code page has none.
std::optional<unsigned char> ToCp1251(char32_t code_point);

// The code point that starts at byte i of UTF-8 `text` (i < size); i moves past it. A
// malformed byte becomes U+FFFD and is passed over alone.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace dc
