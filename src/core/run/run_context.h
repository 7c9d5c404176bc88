#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/series/random_source.h"

namespace dc {

// The example record and the run state shared by the card run and every generator.
// Generators talk to each other only through these fields; scratch fields keep their
// values from one example to the next. The field names are the ones the generator
// descriptions use, so a rule reads the same in code as on paper.
struct RunContext {
  int32_t CardNo = 0;
  int32_t ExampleNo = 0;
  int32_t BegNumber = 1;
  int32_t EndNumber = 1;
  int32_t Level = 1;
  int32_t ActionType = 1;
  int32_t DigitCount = 0;
  int32_t IntT = 0;
  int32_t IntA = 0;
  int32_t IntB = 0;
  int32_t IntC = 0;
  int32_t IntD = 0;
  double OperandA = 0;
  double OperandB = 0;
  double Answer = 0;
  double Complement = 0;
  std::string SignText;
  // KindOrder[1..12]: the kind placed at each position of the card; index 0 is unused.
  std::array<uint8_t, 13> KindOrder{};

  RandomSource Rng;

  // Uniform integer 0..n-1; one draw per call.
  int32_t Random(int32_t n) { return Rng.Random(n); }
};

}  // namespace dc
