#pragma once

#include <string_view>

namespace dc {

// Whether `address` can be the check address of the sheets' QR codes: a web page's address
// (starting with https:// or http://), without blanks or control characters, at most
// kCheckAddressLimit bytes. The empty address is none: the cards then carry no code.
bool IsCheckAddress(std::string_view address);

}  // namespace dc
