#pragma once

#include <string>

#include "core/run_context.h"

namespace dc::cli {

// One JSON Lines record of the example held in `ctx`.
std::string ExampleJsonLine(const RunContext& ctx, int action, int level);

// Writes `contents` to `path` through a temporary file in the same folder and a rename, so a
// failed write never leaves a partial file. Returns an error text, empty on success.
std::string WriteFileAtomically(const std::string& path, const std::string& contents);

}  // namespace dc::cli
