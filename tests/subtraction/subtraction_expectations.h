#pragma once

// What the subtraction tests expect of whole parts and fractions, written independently of the
// generators: the ranges of each whole-pair pattern, and the borrow of two printed operands.

#include <cstdint>

#include "support/printed_number.h"

namespace dc::test {

// Ranges of the minuend's and the subtrahend's whole parts and of their difference.
struct WholeRange {
  int64_t a_lo, a_hi;
  int64_t b_lo, b_hi;
  int64_t diff_lo, diff_hi;

  bool Fits(int64_t a, int64_t b) const {
    return a_lo <= a && a <= a_hi && b_lo <= b && b <= b_hi && diff_lo <= a - b && a - b <= diff_hi;
  }
};

// 11..18 minus one digit, and 11..99 minus one digit at least 10 apart.
inline constexpr WholeRange kTeenRange{11, 18, 2, 9, 1, 9};
inline constexpr WholeRange kTwoDigitRange{11, 99, 1, 9, 10, 98};

// The pattern of the level's whole pair of n at a position (levels 1 and 2 share one).
inline WholeRange ExpectedWholePair(int level, int n, int example) {
  // Levels 1 and 2 by n mod 5: close two-digit parts, one-digit parts, two-digit minus one-digit,
  // a teen minus one digit, two-digit parts far apart.
  static constexpr WholeRange kEasy[5] = {{11, 99, 10, 98, 1, 9},
                                          {2, 9, 1, 8, 1, 8},
                                          kTwoDigitRange,
                                          kTeenRange,
                                          {21, 99, 10, 88, 11, 89}};
  if (level != 3) return kEasy[n % 5];
  switch (n % 5) {
    case 0: {
      static constexpr WholeRange kRows[3] = {
          {101, 999, 100, 998, 1, 9}, {11, 99, 10, 98, 1, 9}, {110, 999, 100, 989, 10, 99}};
      return kRows[example % 3];
    }
    case 1:
      return example % 2 == 1 ? WholeRange{101, 108, 2, 9, 92, 99}
                              : WholeRange{101, 108, 92, 99, 2, 9};
    case 2: {
      static constexpr WholeRange kRows[3] = {
          {101, 999, 1, 9, 100, 998}, {11, 99, 1, 9, 10, 98}, {110, 999, 10, 99, 100, 989}};
      return kRows[example % 3];
    }
    case 3:
      return example % 2 == 1 ? kTeenRange : WholeRange{101, 198, 10, 99, 10, 99};
    default: {
      static constexpr WholeRange kRows[3] = {
          {201, 999, 100, 898, 101, 899}, {2, 9, 1, 8, 1, 8}, {21, 99, 10, 88, 11, 89}};
      return kRows[example % 3];
    }
  }
}

// The fractional part of p in units of 10^-places (places >= p.Places()).
inline int64_t FractionUnits(const Printed& p, int places) {
  return p.Scaled(places) - p.whole * static_cast<int64_t>(WidePowerOfTen(places));
}

// The minuend's fraction is below the subtrahend's: the written subtraction borrows.
inline bool Borrows(const Printed& a, const Printed& b) {
  const int places = a.Places() > b.Places() ? a.Places() : b.Places();
  return FractionUnits(a, places) < FractionUnits(b, places);
}

// Without a borrow the minuend's fraction is ahead by at least 10^-margin_places (a decimal
// difference equal to the margin may pass by its binary value).
inline bool AheadByMargin(const Printed& a, const Printed& b, int margin_places) {
  int places = a.Places() > b.Places() ? a.Places() : b.Places();
  if (places < margin_places) places = margin_places;
  return FractionUnits(a, places) - FractionUnits(b, places) >=
         static_cast<int64_t>(WidePowerOfTen(places - margin_places));
}

}  // namespace dc::test
