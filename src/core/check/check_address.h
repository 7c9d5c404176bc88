#pragma once

#include <cstddef>
#include <string_view>

namespace dc {

// The longest check address a QR code carries, in bytes.
inline constexpr size_t kCheckAddressLimit = 300;

// Whether `address` can be the check address of the sheets' QR codes: a web page's address
// (starting with https:// or http://), without blanks or control characters, at most
// kCheckAddressLimit bytes. The empty address is none: the cards then carry no code.
bool IsCheckAddress(std::string_view address);

}  // namespace dc
