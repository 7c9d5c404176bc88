#include "cli/cli_output.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/decimal_text.h"

namespace dc::cli {
namespace {

// Longest record: three number texts of kDecimalTextCapacity, three stored values, the sign
// and the keys.
constexpr size_t kLineCapacity = 3 * kDecimalTextCapacity + 1024;

std::string_view TrimmedSign(std::string_view sign) {
  const size_t first = sign.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const size_t last = sign.find_last_not_of(' ');
  return sign.substr(first, last - first + 1);
}

char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* PutInteger(char* out, int64_t value) {
  return std::to_chars(out, out + 24, value).ptr;
}

// A number text of DecimalText (digits, comma, minus sign, NAN, INF) as a JSON string: none of
// its characters needs escaping.
char* PutDecimalText(char* out, double value) {
  *out++ = '"';
  out = WriteDecimalText(value, out);
  *out++ = '"';
  return out;
}

// A stored value as the library writes it: integral values as integers (50, not 50.0), other
// finite values in the library's shortest round-trip form, NaN and infinities as null.
char* PutStoredValue(char* out, double value) {
  if (!std::isfinite(value)) return Put(out, "null");
  if (value == std::trunc(value) && std::fabs(value) < 9.0e15) {
    return PutInteger(out, static_cast<int64_t>(value));
  }
  return nlohmann::detail::to_chars(out, out + 64, value);
}

}  // namespace

ExampleJsonLines::ExampleJsonLines(int action, int level) {
  head_ =
      "{\"set\":" + std::to_string(action) + ",\"level\":" + std::to_string(level) + ",\"card\":";
}

const std::string& ExampleJsonLines::SignJson(const std::string& sign_text) {
  for (const auto& [text, json] : signs_) {
    if (text == sign_text) return json;
  }
  signs_.emplace_back(sign_text, nlohmann::json(std::string(TrimmedSign(sign_text))).dump());
  return signs_.back().second;
}

void ExampleJsonLines::Append(const RunContext& ctx) {
  char line[kLineCapacity];
  char* out = Put(line, head_);
  out = PutInteger(out, ctx.CardNo);
  out = Put(out, ",\"position\":");
  out = PutInteger(out, ctx.ExampleNo);
  out = Put(out, ",\"kind\":");
  out = PutInteger(out, ctx.KindOrder[static_cast<size_t>(ctx.ExampleNo)]);
  out = Put(out, ",\"a\":");
  out = PutDecimalText(out, ctx.OperandA);
  out = Put(out, ",\"sign\":");
  out = Put(out, SignJson(ctx.SignText));
  out = Put(out, ",\"b\":");
  out = PutDecimalText(out, ctx.OperandB);
  out = Put(out, ",\"answer\":");
  out = PutDecimalText(out, ctx.Answer);
  out = Put(out, ",\"a_raw\":");
  out = PutStoredValue(out, ctx.OperandA);
  out = Put(out, ",\"b_raw\":");
  out = PutStoredValue(out, ctx.OperandB);
  out = Put(out, ",\"answer_raw\":");
  out = PutStoredValue(out, ctx.Answer);
  out = Put(out, "}\n");
  text_.Append(std::string_view(line, static_cast<size_t>(out - line)));
}

}  // namespace dc::cli
