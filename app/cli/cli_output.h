#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/run_context.h"
#include "core/text_buffer.h"

namespace dc::cli {

// The JSON Lines record of every example: set, level, card, position, kind, the texts of the
// operands, sign and answer as printed, and the stored values, one line each, byte for byte as
// nlohmann::json's dump() writes that record. The record's keys and punctuation never change
// and its texts need no escaping, so they are written directly; the sign and the stored values
// are written by the library. (The library's writer of a whole record costs about as much
// per line as the generators that make the example.)
class ExampleJsonLines {
 public:
  ExampleJsonLines(int action, int level);

  // Appends the record of the example held in `ctx` and a line break.
  void Append(const RunContext& ctx);

  const TextBuffer& Text() const { return text_; }

 private:
  const std::string& SignJson(const std::string& sign_text);

  std::string head_;  // {"set":…,"level":…,"card":
  // Each sign text met so far and its JSON string.
  std::vector<std::pair<std::string, std::string>> signs_;
  TextBuffer text_;
};

}  // namespace dc::cli
