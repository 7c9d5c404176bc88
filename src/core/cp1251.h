#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dc {

// The Windows-1251 byte of a Unicode code point, or nothing where the code page has none.
std::optional<unsigned char> ToCp1251(char32_t code_point);

// Decodes UTF-8 into code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace dc
