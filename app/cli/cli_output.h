#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/run_context.h"

namespace dc::cli {

// The JSON Lines record of every example of a run: set, level, card, position, kind, the texts
// of the operands, sign and answer as printed, and the stored values, one line each, byte for
// byte as nlohmann::json's dump() writes that record.
//
// The examples are kept in a compact form while the run goes on and written out once it has
// succeeded, through one small buffer: a 9999-card run keeps 4 MB rather than 20 MB of text.
// The record's keys and punctuation never change and its number texts need no escaping, so
// they are written directly; the sign and the stored values are written by the library. (The
// library's writer of a whole record takes twice as long per line as the generators take to
// make the example.)
class ExampleJsonLines {
 public:
  ExampleJsonLines(int action, int level);

  // Room for `count` examples.
  void Reserve(size_t count) { examples_.reserve(count); }
  // Keeps the example held in `ctx`.
  void Add(const RunContext& ctx);

  // Writes every line; false when `out` fails.
  bool WriteTo(std::ostream& out) const;

 private:
  struct Example {
    int32_t card;
    uint8_t position;
    uint8_t kind;
    uint8_t sign;  // index into signs_
    double a;
    double b;
    double answer;
  };

  char* WriteLine(const Example& example, char* out) const;

  std::string head_;  // {"set":…,"level":…,"card":
  // Each sign text met so far and its JSON string.
  std::vector<std::pair<std::string, std::string>> signs_;
  std::vector<Example> examples_;
};

}  // namespace dc::cli
