#include "cli/cli_output.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "core/decimal/decimal_text.h"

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

// Each sign's JSON string: " + " as "+".
std::string SignJson(Sign sign) {
  return nlohmann::json(std::string(TrimmedSign(SignText(sign)))).dump();
}

}  // namespace

JsonLinesWriter::JsonLinesWriter(int action, int level)
    : head_("{\"set\":" + std::to_string(action) + ",\"level\":" + std::to_string(level) +
            ",\"card\":") {}

void JsonLinesWriter::CardStarted(int /*action*/, int number) {
  card_ = number;
}

void JsonLinesWriter::ExampleAdded(const Example& example) {
  examples_.push_back(
      {card_, example.position, example.kind, example.sign, example.a, example.b, example.answer});
}

bool JsonLinesWriter::WriteTo(std::ostream& out) const {
  const std::string signs[] = {SignJson(Sign::kPlus), SignJson(Sign::kMinus),
                               SignJson(Sign::kTimes), SignJson(Sign::kDivide)};
  const auto buffer = std::make_unique<char[]>(kWriteBufferSize);
  char* end = buffer.get();
  for (const Record& example : examples_) {
    if (buffer.get() + kWriteBufferSize - end < static_cast<std::ptrdiff_t>(kLineCapacity)) {
      out.write(buffer.get(), end - buffer.get());
      end = buffer.get();
    }
    char* line = end;
    line = Put(line, head_);
    line = PutInteger(line, example.card);
    line = Put(line, ",\"position\":");
    line = PutInteger(line, example.position);
    line = Put(line, ",\"kind\":");
    line = PutInteger(line, example.kind);
    line = Put(line, ",\"a\":");
    line = PutDecimalText(line, example.a);
    line = Put(line, ",\"sign\":");
    line = Put(line, signs[static_cast<size_t>(example.sign)]);
    line = Put(line, ",\"b\":");
    line = PutDecimalText(line, example.b);
    line = Put(line, ",\"answer\":");
    line = PutDecimalText(line, example.answer);
    line = Put(line, ",\"a_raw\":");
    line = PutStoredValue(line, example.a);
    line = Put(line, ",\"b_raw\":");
    line = PutStoredValue(line, example.b);
    line = Put(line, ",\"answer_raw\":");
    line = PutStoredValue(line, example.answer);
    end = Put(line, "}\n");
  }
  out.write(buffer.get(), end - buffer.get());
  return static_cast<bool>(out);
}

bool WriteJsonLines(const CardRun& run, std::ostream& out) {
  JsonLinesWriter writer(run.action, run.level);
  writer.Reserve(run.cards.size() * kExamplesPerCard);
  for (const Card& card : run.cards) {
    writer.CardStarted(run.action, card.number);
    for (const Example& example : card.examples) writer.ExampleAdded(example);
  }
  return writer.WriteTo(out);
}

}  // namespace dc::cli
