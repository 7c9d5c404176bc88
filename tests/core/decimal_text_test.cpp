/*
 * Pins DecimalText, which writes a double as a plain decimal with a comma, no exponent and at most
 * 15 significant digits. A table of fixed cases is run as parameterised tests and again under a
 * comma locale with grouping, the classic locale and, when installed, ru_RU.UTF-8, showing that
 * the output ignores locale. A sweep of over a million values then compares DecimalText and
 * AppendDecimalText with ReferenceText, a string-by-string restatement of the rule. Those values
 * come from families of doubles drawn with a fixed-seed generator.
 */
#include "core/decimal/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <locale>
#include <random>
#include <string>

namespace dc {
namespace {

struct TextCase {
  double value;
  const char* text;
};

// 0.1 + 0.2 prints 0,3 and 123456789.123456789 prints 123456789,123457 because only 15 significant
// digits are kept. 0.99999999999999994 rounds up to 1, and 1e15 is written out in full with no
// exponent.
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

// Uses ',' as the decimal point and groups thousands by 3 with spaces, so any locale leak into
// DecimalText would change its output.
struct CommaDecimalPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  std::string do_grouping() const override { return "\3"; }
};

void ExpectAllCases() {
  for (const auto& c : kCases) EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

TEST(DecimalTextLocale, SameTextUnderCommaAndPointLocales) {
  // Copies the current global locale so it can be restored after the test swaps it.
  const std::locale saved_global;
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
  ExpectAllCases();
  std::locale::global(std::locale::classic());
  ExpectAllCases();
  std::locale::global(saved_global);
}

TEST(DecimalTextLocale, SameTextUnderSystemRussianLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // setlocale returns null when the locale is missing, so the test skips rather than fails; the
  // saved locale name is restored at the end.
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
    GTEST_SKIP() << "ru_RU.UTF-8 locale is not installed";
  }
  ExpectAllCases();
  std::setlocale(LC_ALL, "C");
  ExpectAllCases();
  std::setlocale(LC_ALL, saved.c_str());
}

// The plain statement of the rule, one string step at a time: round to 15 significant digits
// in scientific form, drop trailing zeros, place the comma by the exponent.
std::string ReferenceText(double x) {
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  char buffer[64];
  // Precision 14 in scientific form gives 15 significant digits, e.g. 1.25e-6 becomes
  // 1.25000000000000e-06.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
  const std::string text(buffer, result.ptr);
  const bool negative = text[0] == '-';
  const size_t e_pos = text.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e_pos; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const int exponent = std::atoi(text.c_str() + e_pos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // whole_digits is the number of digits before the comma. Exponent -6 gives -5, so 1.25e-6
  // becomes '0,', then five zeros, then 125: 0,00000125.
  const int whole_digits = exponent + 1;
  std::string out = negative ? "-" : "";
  if (whole_digits <= 0) {
    out += "0," + std::string(static_cast<size_t>(-whole_digits), '0') + digits;
  } else if (static_cast<size_t>(whole_digits) >= digits.size()) {
    out += digits + std::string(static_cast<size_t>(whole_digits) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(whole_digits)) + ',' +
           digits.substr(static_cast<size_t>(whole_digits));
  }
  return out;
}

// Families of doubles: where the short-decimal path applies, where it must not, and the edges
// between (exponents, 10^15, halfway digits, subnormals).
struct ValueFamily {
  const char* name;
  std::function<double(std::mt19937_64&)> draw;
};

double Sign(std::mt19937_64& rng, double x) {
  // Negates x on one draw in four.
  return rng() % 4 == 0 ? -x : x;
}

const ValueFamily kFamilies[] = {
    {"any bit pattern",
     [](std::mt19937_64& rng) {
       double x;
       do {
         // Redraws NaN and infinities, so every bit-pattern value is finite.
         x = std::bit_cast<double>(rng());
       } while (!std::isfinite(x));
       return x;
     }},
    {"any value from 10^-9 to 10^16",
     [](std::mt19937_64& rng) {
       // A mantissa in [1, 2) from 52 random bits, scaled by 2^-30 up to 2^53.
       const double mantissa = 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;
       return Sign(rng, std::ldexp(mantissa, static_cast<int>(rng() % 84) - 30));
     }},
    {"k / 10^p",
     [](std::mt19937_64& rng) {
       const int digits = static_cast<int>(rng() % 17) + 1;
       // k has up to 17 digits and is divided by 10^0..10^24 in long double, then rounded to
       // double.
       const auto k = static_cast<int64_t>(rng() % static_cast<uint64_t>(std::pow(10.0, digits)));
       const int places = static_cast<int>(rng() % 25);
       return Sign(rng, static_cast<double>(static_cast<long double>(k) /
                                            std::pow(10.0L, static_cast<long double>(places))));
     }},
    {"sums and products of short decimals",
     [](std::mt19937_64& rng) {
       const double a = static_cast<double>(rng() % 100000) / std::pow(10.0, rng() % 6);
       const double b = static_cast<double>(rng() % 100000) / std::pow(10.0, rng() % 6);
       switch (rng() % 4) {
         case 0:
           return a + b;
         case 1:
           return a - b;
         case 2:
           return a * b;
         default:
           return b == 0 ? a : a / b;
       }
     }},
    {"near 10^15",
     [](std::mt19937_64& rng) {
       // Goes up to 63 below the largest double under 1e15, or up to 63 above the next double over
       // it, so values straddle the 16-digit boundary.
       const double x = std::nextafter(1e15, 0.0) - static_cast<double>(rng() % 64);
       return rng() % 2 ? x : std::nextafter(1e15, 2e15) + static_cast<double>(rng() % 64);
     }},
    {"near a power of ten",
     [](std::mt19937_64& rng) {
       double x = std::pow(10.0, static_cast<int>(rng() % 40) - 20);
       for (int steps = static_cast<int>(rng() % 5); steps > 0; --steps) {
         x = std::nextafter(x, rng() % 2 ? 0.0 : 1e300);
       }
       return x;
     }},
    {"halfway in the 15th digit",
     [](std::mt19937_64& rng) {
       // k is a draw below 10^15 with a 5 appended, so whenever that draw has 15 digits the 16th
       // digit sits exactly halfway.
       const auto k = static_cast<double>(rng() % 1000000000000000ULL) * 10 + 5;
       return Sign(rng, k / std::pow(10.0, static_cast<int>(rng() % 20)));
     }},
    {"tiny",
     [](std::mt19937_64& rng) {
       return Sign(rng,
                   std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 1100)));
     }},
};

TEST(DecimalTextReference, SameTextAsThePlainRuleOnAMillionValues) {
  constexpr int kPerFamily = 130000;
  for (const auto& family : kFamilies) {
    // Each family restarts from the same seed, so failures reproduce.
    std::mt19937_64 rng(20240611);
    int mismatches = 0;
    // 8 families × 130000 draws is a little over a million values. A family stops after 5
    // mismatches to keep the report short.
    for (int i = 0; i < kPerFamily && mismatches < 5; ++i) {
      const double x = family.draw(rng);
      const std::string expected = ReferenceText(x);
      if (DecimalText(x) != expected) {
        ++mismatches;
        ADD_FAILURE() << family.name << ": " << std::hexfloat << x << " gives " << DecimalText(x)
                      << ", expected " << expected;
      }
      std::string appended = "x";
      AppendDecimalText(appended, x);
      // AppendDecimalText must add the same text after existing content, leaving the 'x' prefix in
      // place.
      EXPECT_EQ(appended, "x" + expected);
    }
  }
}

}  // namespace
}  // namespace dc
