#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace dc {
namespace {

struct TextCase {
  double value;
  const char* text;
};

const TextCase kCases[] = {
    {0.0, "0"},
    {10.0, "10"},
    {0.5, "0,5"},
    {0.0001, "0,0001"},
    {0.000012, "0,000012"},
    {1e-7, "0,0000001"},
    {1234.5678, "1234,5678"},
    {0.1 + 0.2, "0,3"},
    {1.25e-6, "0,00000125"},
    {1e-5, "0,00001"},
    {-2.5, "-2,5"},
    {-0.00005, "-0,00005"},
    {3.2, "3,2"},
    {999999999999999.0, "999999999999999"},
    {123456789.123456789, "123456789,123457"},
    {0.99999999999999994, "1"},
    {100.0, "100"},
    {1e15, "1000000000000000"},
};

class DecimalTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalTextTest, WritesPlainDecimalWithComma) {
  EXPECT_EQ(DecimalText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct CommaDecimalPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  std::string do_grouping() const override { return "\3"; }
};

void ExpectAllCases() {
  for (const auto& c : kCases) EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

TEST(DecimalTextLocale, SameTextUnderCommaAndPointLocales) {
  const std::locale saved_global;
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
  ExpectAllCases();
  std::locale::global(std::locale::classic());
  ExpectAllCases();
  std::locale::global(saved_global);
}

TEST(DecimalTextLocale, SameTextUnderSystemRussianLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
    GTEST_SKIP() << "ru_RU.UTF-8 locale is not installed";
  }
  ExpectAllCases();
  std::setlocale(LC_ALL, "C");
  ExpectAllCases();
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace dc
