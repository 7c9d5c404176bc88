#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/run/run_model.h"

namespace dc::cli {

// The JSON Lines record of every example of a run: set, level, card, position, kind, the texts
// of the operands, sign and answer as printed, and the stored values, one line each, byte for
// byte as nlohmann::json's dump() writes that record.
//
// The examples come as the run makes them and are kept in 32 bytes each (the card number in
// the room the stored values leave): a 9999-card run keeps 4 MB rather than 20 MB of text, and
// the lines are written once it has succeeded, through one small buffer. The record's keys and
// punctuation never change and its number texts need no escaping, so they are written
// directly; the sign and the stored values are written by the library. (The library's writer of
// a whole record takes twice as long per line as the generators take to make the example.)
class JsonLinesWriter : public CardSink {
 public:
  JsonLinesWriter(int action, int level);

  void RunStarting() override { examples_.clear(); }
  void CardStarted(int action, int number) override;
  void ExampleAdded(const Example& example) override;

  // Room for `count` examples.
  void Reserve(size_t count) { examples_.reserve(count); }
  // Writes every line; false when `out` fails.
  bool WriteTo(std::ostream& out) const;

 private:
  struct Record {
    int32_t card;
    uint8_t position;
    uint8_t kind;
    Sign sign;
    double a;
    double b;
    double answer;
  };

  std::string head_;  // {"set":…,"level":…,"card":
  int32_t card_ = 0;
  std::vector<Record> examples_;
};

// The lines of a run kept whole.
bool WriteJsonLines(const CardRun& run, std::ostream& out);

}  // namespace dc::cli
