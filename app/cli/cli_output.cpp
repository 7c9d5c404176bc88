#include "cli/cli_output.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "core/decimal_text.h"

namespace dc::cli {
namespace {

// Longest record: three number texts of kDecimalTextCapacity, three stored values, the sign
// and the keys.
constexpr size_t kLineCapacity = 3 * kDecimalTextCapacity + 1024;
constexpr size_t kWriteBufferSize = 64 * 1024;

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
// finite values in the library's round-trip form, NaN and infinities as null. Through the
// library's public writer: its digits are not always the shortest (103.68446900000001 where
// std::to_chars gives 103.684469), and the lines of a seed must keep their bytes.
char* PutStoredValue(char* out, double value) {
  if (!std::isfinite(value)) return Put(out, "null");
  if (value == std::trunc(value) && std::fabs(value) < 9.0e15) {
    return PutInteger(out, static_cast<int64_t>(value));
  }
  return Put(out, nlohmann::json(value).dump());
}

}  // namespace

ExampleJsonLines::ExampleJsonLines(int action, int level) {
  head_ =
      "{\"set\":" + std::to_string(action) + ",\"level\":" + std::to_string(level) + ",\"card\":";
}

void ExampleJsonLines::Add(const RunContext& ctx) {
  size_t sign = 0;
  while (sign < signs_.size() && signs_[sign].first != ctx.SignText) ++sign;
  if (sign == signs_.size()) {
    if (sign > UINT8_MAX) throw std::length_error("too many different signs");
    signs_.emplace_back(ctx.SignText,
                        nlohmann::json(std::string(TrimmedSign(ctx.SignText))).dump());
  }
  examples_.push_back({ctx.CardNo, static_cast<uint8_t>(ctx.ExampleNo),
                       ctx.KindOrder[static_cast<size_t>(ctx.ExampleNo)],
                       static_cast<uint8_t>(sign), ctx.OperandA, ctx.OperandB, ctx.Answer});
}

char* ExampleJsonLines::WriteLine(const Example& example, char* out) const {
  out = Put(out, head_);
  out = PutInteger(out, example.card);
  out = Put(out, ",\"position\":");
  out = PutInteger(out, example.position);
  out = Put(out, ",\"kind\":");
  out = PutInteger(out, example.kind);
  out = Put(out, ",\"a\":");
  out = PutDecimalText(out, example.a);
  out = Put(out, ",\"sign\":");
  out = Put(out, signs_[example.sign].second);
  out = Put(out, ",\"b\":");
  out = PutDecimalText(out, example.b);
  out = Put(out, ",\"answer\":");
  out = PutDecimalText(out, example.answer);
  out = Put(out, ",\"a_raw\":");
  out = PutStoredValue(out, example.a);
  out = Put(out, ",\"b_raw\":");
  out = PutStoredValue(out, example.b);
  out = Put(out, ",\"answer_raw\":");
  out = PutStoredValue(out, example.answer);
  return Put(out, "}\n");
}

bool ExampleJsonLines::WriteTo(std::ostream& out) const {
  const auto buffer = std::make_unique<char[]>(kWriteBufferSize);
  char* end = buffer.get();
  for (const Example& example : examples_) {
    if (buffer.get() + kWriteBufferSize - end < static_cast<std::ptrdiff_t>(kLineCapacity)) {
      out.write(buffer.get(), end - buffer.get());
      end = buffer.get();
    }
    end = WriteLine(example, end);
  }
  out.write(buffer.get(), end - buffer.get());
  return static_cast<bool>(out);
}

}  // namespace dc::cli
