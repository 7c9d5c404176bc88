#pragma once

#include "core/run/example.h"
#include "core/run/run_context.h"

namespace dc {

// The generator of (action set, kind), or nullptr where there is none.
Generator GeneratorFor(int action, int kind);

// Runs the generator of (action, kind), then writes SignText and Answer by the rule of the
// action set. An action outside 1..7 leaves the record unchanged; a kind outside 1..12 (or
// without a generator) skips straight to the closing step. Throws ExampleError on a
// division by zero.
void MakeExample(RunContext& ctx, int action, int kind);

}  // namespace dc
