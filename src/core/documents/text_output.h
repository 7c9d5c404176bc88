#pragma once

#include <ostream>

#include "core/run/run_model.h"

namespace dc {

// The plain text of a run as the command line prints it: the lines of the cards document, then
// those of the answers document, each ended by "\n". Written through a small buffer: nothing
// is held beside the run. False when `out` fails.
bool WriteRunText(const CardRun& run, std::ostream& out);

}  // namespace dc
