#pragma once

#include <string>

#include "core/run_context.h"

namespace dc::cli {

// One JSON Lines record of the example held in `ctx`.
std::string ExampleJsonLine(const RunContext& ctx, int action, int level);

}  // namespace dc::cli
