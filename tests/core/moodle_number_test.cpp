// Answers as Moodle reads them: a decimal point, never a comma or an exponent.
#include "core/quiz/moodle_number.h"

#include <gtest/gtest.h>

#include "core/decimal/decimal_text.h"

namespace dc {
namespace {

TEST(MoodleNumber, PrintedAnswerWithAPoint) {
  const struct {
    const char* printed;
    const char* moodle;
  } cases[] = {
      {"0", "0"},
      {"40", "40"},
      {"2,5", "2.5"},
      {"-2,5", "-2.5"},
      {"0,000005", "0.000005"},
      {"1234567890,5", "1234567890.5"},
      {"999999999999999", "999999999999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoodleNumberText(c.printed), c.moodle) << c.printed;
  }
}

// Below 0,0001 and above 10^9 a number printed in C++'s default way takes an exponent, which
// Moodle's GIFT reader does not take for a number.
TEST(MoodleNumber, StoredValuesOfEveryMagnitudeWithoutExponent) {
  const struct {
    double value;
    const char* moodle;
  } cases[] = {
      {0.000005, "0.000005"},         {1e-7, "0.0000001"},        {0.00012345, "0.00012345"},
      {1234567890.5, "1234567890.5"}, {1e15, "1000000000000000"}, {5000000000.25, "5000000000.25"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoodleNumberText(DecimalText(c.value)), c.moodle) << c.value;
  }
}

TEST(MoodleNumber, AnythingButAPlainDecimalIsRefused) {
  for (const char* printed : {"", "-", ",5", "5,", "2.5", "1,2,5", "1e5", "1E-7", "NAN", "INF",
                              "-INF", " 2", "2 ", "+2", "1 000", "--2", "2,5-"}) {
    EXPECT_EQ(MoodleNumberText(printed), std::nullopt) << '"' << printed << '"';
  }
}

}  // namespace
}  // namespace dc
