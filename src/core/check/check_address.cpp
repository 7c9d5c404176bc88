#include "core/check/check_address.h"

#include <algorithm>

namespace dc {

bool IsCheckAddress(std::string_view address) {
  const bool web = address.starts_with("https://") || address.starts_with("http://");
  const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == 0x7F;
  });
  return web && plain && address.size() <= kCheckAddressLimit;
}

}  // namespace dc
