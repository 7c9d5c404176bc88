#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace dc::test {

struct Sample;

// The values each drawn range took over a run of examples. A range must stay within its ends
// and, over the run, reach both of them: a range cut short at either end shows.
class RangeEnds {
 public:
  // `value` of the range named `what` (with the branch it belongs to), whose ends are `low` and
  // `high`.
  void Add(const std::string& what, int64_t value, int64_t low, int64_t high);
  bool BothEndsReached() const;
  // Fails for every range that never took one of its ends.
  void ExpectBothEndsReached() const;

 private:
  struct Seen {
    int64_t low;
    int64_t high;
    int64_t min;
    int64_t max;
  };
  std::map<std::string, Seen> seen_;
};

// Checks that `value` lies in low..high and, when the sample's run collects ranges, records it
// under `what` and the sample's level.
void ExpectInRange(const Sample& s, const std::string& what, int64_t value, int64_t low,
                   int64_t high);

}  // namespace dc::test
