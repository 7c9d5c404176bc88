#pragma once

#include <QString>

namespace dc::shell {

// The reason a file could not be written, in Russian. `reason` is what Qt reports (its own
// texts, which its Russian catalogue translates, and the C library's English texts of system
// errors); `error_code` is errno as the failed call left it. A system error's English text is
// replaced by its Russian one; a reason with no Russian text known is told by `error_code`, or
// as an error of the system.
QString RussianSaveError(const QString& reason, int error_code);

}  // namespace dc::shell
