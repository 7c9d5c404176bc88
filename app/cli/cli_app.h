#pragma once

#include <ostream>

namespace dc::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRunFailed = 1;
inline constexpr int kExitUsage = 2;

// decimal-cards-cli: parses the options, runs the cards and writes them as text, JSON Lines or
// the two RTF files. Bad input gets one line on `err`, exit status 2, and nothing written. A
// run that is out ends with its series key on a line of `err`.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace dc::cli
