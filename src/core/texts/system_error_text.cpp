/*
 * Turns an errno value into a Russian reason by a linear search of one table. The same table's
 * codes are exposed in table order, for matching system messages against their English texts.
 */
#include "core/texts/system_error_text.h"

#include <array>
#include <cerrno>
#include <iterator>

#include "core/texts/texts.h"

namespace dc {
namespace {

struct SystemError {
  int code;
  TextId text;
};

// The lookup by number takes the first match, so only SystemErrorsWithText depends on the order of
// the entries: a longer English text has to be matched before any shorter text it starts with.
constexpr SystemError kSystemErrors[] = {
    {EACCES, TextId::kNoPermission},
    {EPERM, TextId::kNotPermitted},
    {ENOENT, TextId::kNoSuchFile},
    {ENOSPC, TextId::kNoSpace},
    {EDQUOT, TextId::kQuota},
    {EROFS, TextId::kReadOnly},
    {EISDIR, TextId::kIsFolder},
    {ENOTDIR, TextId::kNotFolder},
    {ENAMETOOLONG, TextId::kNameTooLong},
    {EEXIST, TextId::kExists},
    {EMFILE, TextId::kProcessFiles},
    {ENFILE, TextId::kSystemFiles},
    {EIO, TextId::kInputOutput},
    {EFBIG, TextId::kTooLarge},
    {ETXTBSY, TextId::kFileBusy},
    {EBUSY, TextId::kBusy},
    {ELOOP, TextId::kLinks},
    {EXDEV, TextId::kOtherDisk},
    // Before ENODEV: its English text begins with that of ENODEV.
    {ENXIO, TextId::kNoAddress},
    {ENODEV, TextId::kNoDevice},
    {EINVAL, TextId::kBadName},
    {ENOMEM, TextId::kNoMemory},
    {ESTALE, TextId::kNetworkGone},
    {ETIMEDOUT, TextId::kNetworkTimeout},
    {ENOTCONN, TextId::kNetworkOff},
};

// Built at compile time from the table, so the codes and their order cannot drift from it. The
// returned span points at static storage and stays valid for the whole run.
constexpr auto kCodes = [] {
  std::array<int, std::size(kSystemErrors)> codes{};
  for (size_t i = 0; i < codes.size(); ++i) codes[i] = kSystemErrors[i].code;
  return codes;
}();

}  // namespace

std::string SystemErrorText(int error) {
  for (const auto& known : kSystemErrors) {
    if (known.code == error) return Text(known.text);
  }
  return error != 0 ? Text(TextId::kSystemErrorNumber, {error}) : Text(TextId::kSystemError);
}

std::span<const int> SystemErrorsWithText() {
  return kCodes;
}

}  // namespace dc
