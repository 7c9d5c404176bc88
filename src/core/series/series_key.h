#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dc {

// A run as a teacher can write it down: the action set, the level, the card range and the
// seed. Typed back in, it brings the same cards back; with a narrower range, exactly those
// cards of the series, drawn as they were in the whole run.
struct SeriesKey {
  int action = 1;      // 1..7
  int level = 1;       // 1..3
  int first_card = 1;  // 1..9999
  int last_card = 1;   // first_card..9999
  uint32_t seed = 0;   // below kSeriesSeedLimit

  friend bool operator==(const SeriesKey&, const SeriesKey&) = default;
};

// Seeds a key can carry: 2^25. Runs without a named seed draw theirs below it, so every run
// of the window has a key.
inline constexpr uint64_t kSeriesSeedLimit = uint64_t{1} << 25;

// Twelve symbols of Crockford's base 32 (no I, L, O, U), the last a check symbol, shown in
// groups of four: "3K7Q-M2XP-A9TB".
inline constexpr int kSeriesKeySymbols = 12;

// The longest text read as a key: twelve symbols with blanks and hyphens between all of them,
// and more. A longer text is refused before it is read.
inline constexpr size_t kSeriesKeyTextLimit = 100;

// The key's text; the key must hold valid values (checked: std::invalid_argument otherwise).
std::string FormatSeriesKey(const SeriesKey& key);

// The key of a run, when its values fit one (the seed below kSeriesSeedLimit).
std::optional<SeriesKey> SeriesKeyOf(int action, int level, int first_card, int last_card,
                                     uint64_t seed);

enum class SeriesKeyError {
  kLength,  // not twelve symbols
  kSymbol,  // a character that is no symbol of a key
  kCheck,   // the check symbol does not match: a typo
  kRange,   // well formed, but no key is made with these values
};

// Reads a key back. Case, spaces and hyphens do not matter; O reads as 0, I and L as 1, and
// Cyrillic letters that look like Latin ones (А, В, Е, К, М, Н, Р, С, Т, Х, О, З) as those.
// Bytes that are not UTF-8 are symbols no key holds.
std::variant<SeriesKey, SeriesKeyError> ParseSeriesKey(std::string_view text);

// The Russian message for a key that could not be read.
std::string SeriesKeyErrorText(SeriesKeyError error);

// A seed from the clock that a key can carry.
uint64_t SeriesSeedFromClock();

}  // namespace dc
