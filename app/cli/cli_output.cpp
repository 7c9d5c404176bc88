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

// {"set":…,"level":…,"card": — the same for every line of a run.
std::string Head(int action, int level) {
  return "{\"set\":" + std::to_string(action) + ",\"level\":" + std::to_string(level) +
         ",\"card\":";
}

// Each sign's JSON string: " + " as "+".
std::string SignJson(Sign sign) {
  return nlohmann::json(std::string(TrimmedSign(SignText(sign)))).dump();
}

char* WriteLine(const std::string& head, int card, const Example& example, char* out) {
  out = Put(out, head);
  out = PutInteger(out, card);
  out = Put(out, ",\"position\":");
  out = PutInteger(out, example.position);
  out = Put(out, ",\"kind\":");
  out = PutInteger(out, example.kind);
  out = Put(out, ",\"a\":");
  out = PutDecimalText(out, example.a);
  out = Put(out, ",\"sign\":");
  out = Put(out, SignJson(example.sign));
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

}  // namespace

bool WriteJsonLines(const CardRun& run, std::ostream& out) {
  const std::string head = Head(run.action, run.level);
  const auto buffer = std::make_unique<char[]>(kWriteBufferSize);
  char* end = buffer.get();
  for (const Card& card : run.cards) {
    for (const Example& example : card.examples) {
      if (buffer.get() + kWriteBufferSize - end < static_cast<std::ptrdiff_t>(kLineCapacity)) {
        out.write(buffer.get(), end - buffer.get());
        end = buffer.get();
      }
      end = WriteLine(head, card.number, example, end);
    }
  }
  out.write(buffer.get(), end - buffer.get());
  return static_cast<bool>(out);
}

}  // namespace dc::cli
