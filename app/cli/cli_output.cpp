#include "cli/cli_output.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/decimal_text.h"

namespace dc::cli {
namespace {

// Shortest round-trip form; integral values without a ".0" tail (50, not 50.0).
nlohmann::ordered_json RawNumber(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15) {
    return static_cast<int64_t>(value);
  }
  return value;
}

std::string TrimmedSign(const std::string& sign) {
  const size_t first = sign.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = sign.find_last_not_of(' ');
  return sign.substr(first, last - first + 1);
}

}  // namespace

std::string ExampleJsonLine(const RunContext& ctx, int action, int level) {
  nlohmann::ordered_json line;
  line["set"] = action;
  line["level"] = level;
  line["card"] = ctx.CardNo;
  line["position"] = ctx.ExampleNo;
  line["kind"] = ctx.KindOrder[static_cast<size_t>(ctx.ExampleNo)];
  line["a"] = DecimalText(ctx.OperandA);
  line["sign"] = TrimmedSign(ctx.SignText);
  line["b"] = DecimalText(ctx.OperandB);
  line["answer"] = DecimalText(ctx.Answer);
  line["a_raw"] = RawNumber(ctx.OperandA);
  line["b_raw"] = RawNumber(ctx.OperandB);
  line["answer_raw"] = RawNumber(ctx.Answer);
  return line.dump();
}

}  // namespace dc::cli
