#pragma once

#include <string>
#include <vector>

namespace dc {

// What every card contains, shown in the cards pane at start-up; one entry per line.
const std::vector<std::string>& GeneralDescription();

// The example kinds that every card of the action set covers; no lines outside 1..7.
const std::vector<std::string>& KindDescription(int action_type);

}  // namespace dc
