// The exactness check that every operation's tests rely on: it must accept the right answer
// and refuse one that is off in its last digit, a wrong sign, a negative or a malformed text.
#include <gtest/gtest.h>

#include "support/sample.h"

namespace dc {
namespace {

using test::IsExact;
using test::Parse;
using test::Sample;

Sample Printed(const char* a, const char* sign, const char* b, const char* answer) {
  Sample s;
  s.sign = sign;
  s.a = Parse(a);
  s.b = Parse(b);
  s.answer = Parse(answer);
  return s;
}

struct ExactnessCase {
  const char* a;
  const char* sign;
  const char* b;
  const char* answer;
  Operation operation;
  bool exact;
};

TEST(ExactnessCheck, AcceptsExactAnswersAndRefusesTheRest) {
  const ExactnessCase cases[] = {
      {"0,1", " + ", "0,2", "0,3", Operation::kAdd, true},
      {"0,1", " + ", "0,2", "0,30000000000001", Operation::kAdd, false},
      {"9,99", " + ", "0,01", "10", Operation::kAdd, true},
      {"0,1", " - ", "0,2", "0,3", Operation::kAdd, false},  // wrong sign
      {"5,3", " - ", "2,1", "3,2", Operation::kSubtract, true},
      {"2,1", " - ", "5,3", "-3,2", Operation::kSubtract, false},  // negative difference
      {"10", " - ", "0,001", "9,999", Operation::kSubtract, true},
      {"1,25", " \u00B7 ", "0,8", "1", Operation::kMultiply, true},
      {"1,25", " \u00B7 ", "0,8", "1,0", Operation::kMultiply, false},  // malformed text
      {"0,003", " \u00B7 ", "0,07", "0,00021", Operation::kMultiply, true},
      {"0,003", " \u00B7 ", "0,07", "0,0021", Operation::kMultiply, false},
      {"123456,789", " \u00B7 ", "0,001", "123,456789", Operation::kMultiply, true},
      {"1", " : ", "8", "0,125", Operation::kDivide, true},
      {"1", " : ", "3", "0,333333333333333", Operation::kDivide, false},
      {"0,0042", " : ", "0,21", "0,02", Operation::kDivide, true},
      {"42", " : ", "0,0001", "420000", Operation::kDivide, true},
      {"42", " : ", "0", "0", Operation::kDivide, false},
  };
  for (const ExactnessCase& c : cases) {
    const Sample s = Printed(c.a, c.sign, c.b, c.answer);
    EXPECT_EQ(IsExact(s, c.operation), c.exact) << s.Describe();
  }
}

}  // namespace
}  // namespace dc
