#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/sample.h"

namespace dc::test {

// Cards 1..360 hold every residue of the card number that the generators use (mod 2 to 6,
// 8, 9, 10, 12, 15, 18, 20, 24).
constexpr int kKindCards = 360;

// One kind of one action set and the check of what it promises.
struct KindCase {
  const char* name;
  int action;
  int kind;
  void (*check)(const Sample&);
};

void PrintTo(const KindCase& c, std::ostream* os);
std::string KindCaseName(const ::testing::TestParamInfo<KindCase>& info);

// The fixture of an operation's table of kinds: each case runs over cards 1..kKindCards, every
// position and every level, exact and keeping its promises; every range its check names through
// ExpectInRange reaches both ends at every level.
class KindTest : public ::testing::TestWithParam<KindCase> {
 protected:
  void CheckEveryExample() const;
};

}  // namespace dc::test
