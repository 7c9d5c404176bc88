// Every JSON line is byte for byte what nlohmann::json writes for the same record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "cli/cli_output.h"
#include "cli_runner.h"
#include "core/decimal/decimal_text.h"

namespace dc::cli {
namespace {

// The record built and written whole by the library.
std::string LibraryLine(const RunContext& ctx, int action, int level) {
  auto stored = [](double value) -> nlohmann::ordered_json {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15) {
      return static_cast<int64_t>(value);
    }
    return value;
  };
  std::string sign = ctx.SignText;
  sign.erase(0, sign.find_first_not_of(' '));
  sign.erase(sign.find_last_not_of(' ') + 1);
  nlohmann::ordered_json line;
  line["set"] = action;
  line["level"] = level;
  line["card"] = ctx.CardNo;
  line["position"] = ctx.ExampleNo;
  line["kind"] = ctx.KindOrder[static_cast<size_t>(ctx.ExampleNo)];
  line["a"] = DecimalText(ctx.OperandA);
  line["sign"] = sign;
  line["b"] = DecimalText(ctx.OperandB);
  line["answer"] = DecimalText(ctx.Answer);
  line["a_raw"] = stored(ctx.OperandA);
  line["b_raw"] = stored(ctx.OperandB);
  line["answer_raw"] = stored(ctx.Answer);
  return line.dump() + "\n";
}

TEST(CliJson, SameBytesAsTheLibraryWritesForTheRecord) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double a, b, answer;
    const char* sign;
  } cases[] = {
      {0.35, 0.4, 0.75, " + "},
      {12, 3, 4, " : "},
      {0.1, 0.2, 0.1 + 0.2, " - "},
      {1e-7, 2.5e-12, 1e20, " \u00B7 "},
      {-0.0, -2.5, -1e300, " + "},
      {9.0e15, 8999999999999999.0, 123456789.123456789, " - "},
      {nan, inf, -inf, " : "},
      {4.9e-324, 1.7976931348623157e308, 0.99999999999999994, " \u00B7 "},
      // Where the plain and the exponent form meet: the point four places left of the first
      // digit, or fifteen digits right of it.
      {0.0001, 0.00012345, 0.00001234, " : "},
      {-0.001, 0.0009999, 1e-5, " - "},
      {1234500000000000.5, 999999999999999.9, 1e15 + 0.25, " + "},
      {99999999999999.98, 123456789012345.6, -123.456, " + "},
      {-1234500000000000.5, 2.5e-7, 6.02e23, " \u00B7 "},
      // The library's digits, not the shortest ones: 103.68446900000001, not 103.684469.
      {98.754469, 4.93, 98.754469 + 4.93, " + "},
  };
  for (const auto& c : cases) {
    RunContext ctx;
    ctx.CardNo = 9999;
    ctx.ExampleNo = 12;
    ctx.KindOrder[12] = 7;
    ctx.OperandA = c.a;
    ctx.OperandB = c.b;
    ctx.Answer = c.answer;
    ctx.SignText = c.sign;
    // The example on a card of its own, twice: the run's record of it.
    CardRun run;
    run.action = 6;
    run.level = 2;
    Card card;
    card.number = ctx.CardNo;
    Example example;
    example.position = static_cast<uint8_t>(ctx.ExampleNo);
    example.kind = ctx.KindOrder[12];
    example.sign = *SignOf(ctx.SignText);
    example.a = ctx.OperandA;
    example.b = ctx.OperandB;
    example.answer = ctx.Answer;
    card.examples = {};
    card.examples[0] = example;
    card.examples[1] = example;
    run.cards.push_back(card);
    std::ostringstream written;
    EXPECT_TRUE(WriteJsonLines(run, written));
    // The card's ten other examples are empty records; the two written ones come first.
    std::string first_two = written.str();
    size_t end = 0;
    for (int line = 0; line < 2; ++line) end = first_two.find('\n', end) + 1;
    first_two.resize(end);
    written.str(first_two);
    EXPECT_EQ(written.str(), LibraryLine(ctx, 6, 2) + LibraryLine(ctx, 6, 2));
  }
}

TEST(CliJson, EveryLineOfEverySetReadsBackToTheSameBytes) {
  for (int action = 1; action <= 7; ++action) {
    for (int level = 1; level <= 3; ++level) {
      const CliResult result =
          RunTool({"--set", std::to_string(action), "--level", std::to_string(level), "--from", "1",
                   "--to", "60", "--seed", "3", "--format", "jsonl"});
      ASSERT_EQ(result.status, kExitOk) << action << "/" << level << ": " << result.err;
      std::istringstream lines(result.out);
      int count = 0;
      for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_EQ(nlohmann::ordered_json::parse(line).dump(), line) << action << "/" << level;
      }
      EXPECT_EQ(count, 60 * 12);
    }
  }
}

}  // namespace
}  // namespace dc::cli
