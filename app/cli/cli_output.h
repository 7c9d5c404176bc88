#pragma once

#include <ostream>

#include "core/run_model.h"

namespace dc::cli {

// The JSON Lines record of every example of a run: set, level, card, position, kind, the texts
// of the operands, sign and answer as printed, and the stored values, one line each, byte for
// byte as nlohmann::json's dump() writes that record. Written from the run's cards through one
// small buffer: nothing is held beside the run.
//
// The record's keys and punctuation never change and its number texts need no escaping, so
// they are written directly; the sign and the stored values are written by the library. (The
// library's writer of a whole record takes twice as long per line as the generators take to
// make the example.) False when `out` fails.
bool WriteJsonLines(const CardRun& run, std::ostream& out);

}  // namespace dc::cli
