#pragma once

#include "support/printed_number.h"

namespace dc::test {

// The printed number has a zero between two non-zero digits (the comma aside): 0,405, 1,005 and
// 0,0305 have one; 0,05, 120 and 0,45 do not.
bool HasMiddleZero(const Printed& p);

}  // namespace dc::test
