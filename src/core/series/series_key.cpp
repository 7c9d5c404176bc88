#include "core/series/series_key.h"

#include <array>
#include <stdexcept>

#include "core/series/random_source.h"
#include "core/series/run_limits.h"
#include "core/texts/texts.h"

namespace dc {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kPayloadSymbols = kSeriesKeySymbols - 1;
constexpr uint64_t kSetLevels = kActionSetCount * kLevelCount;
// Ranges first..last with 1 <= first <= last <= 9999, numbered as a triangle.
constexpr uint64_t kRanges = uint64_t{kLargestCardNumber} * (kLargestCardNumber + 1) / 2;
constexpr uint64_t kRunShapes = kSetLevels * kRanges;
static_assert(kSeriesSeedLimit * kRunShapes <= (uint64_t{1} << (5 * kPayloadSymbols)));

// Multiplication in GF(32) with x^5 + x^2 + 1. A check symbol that weighs each position by
// its own power of x catches every single wrong symbol and every swap of two neighbours.
unsigned MultiplyInField(unsigned a, unsigned b) {
  unsigned product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1u) product ^= a;
    a <<= 1;
    if (a & 0x20u) a ^= 0x25u;
  }
  return product;
}

unsigned CheckSymbol(const std::array<unsigned, kPayloadSymbols>& symbols) {
  unsigned check = 0;
  unsigned weight = 2;  // x, then x^2, ...: eleven different non-zero weights
  for (unsigned symbol : symbols) {
    check ^= MultiplyInField(weight, symbol);
    weight = MultiplyInField(weight, 2);
  }
  return check;
}

bool Valid(const SeriesKey& key) {
  return ValidAction(key.action) && ValidLevel(key.level) && ValidCardNumber(key.first_card) &&
         key.first_card <= key.last_card && ValidCardNumber(key.last_card) &&
         key.seed < kSeriesSeedLimit;
}

// The value of one character, or -1. `text` starts at the character; `length` gets how many
// bytes it takes (Cyrillic letters are two in UTF-8). A byte that does not start a valid
// two-byte Cyrillic letter is no symbol: it takes one byte, and the rest is read on from there.
int SymbolValue(std::string_view text, size_t& length) {
  length = 1;
  const unsigned char c = static_cast<unsigned char>(text[0]);
  if (c < 0x80) {
    char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (upper == 'O') upper = '0';
    if (upper == 'I' || upper == 'L') upper = '1';
    const size_t at = kAlphabet.find(upper);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
  }
  if (text.size() < 2 || (c != 0xD0 && c != 0xD1)) return -1;
  const unsigned char next = static_cast<unsigned char>(text[1]);
  if ((next & 0xC0u) != 0x80u) return -1;
  length = 2;
  const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
  // Upper and lower case Cyrillic letters with a Latin (or digit) twin.
  static constexpr std::array<std::pair<char16_t, char>, 24> kTwins{{
      {u'А', 'A'}, {u'а', 'A'}, {u'В', 'B'}, {u'в', 'B'}, {u'Е', 'E'}, {u'е', 'E'},
      {u'К', 'K'}, {u'к', 'K'}, {u'М', 'M'}, {u'м', 'M'}, {u'Н', 'H'}, {u'н', 'H'},
      {u'Р', 'P'}, {u'р', 'P'}, {u'С', 'C'}, {u'с', 'C'}, {u'Т', 'T'}, {u'т', 'T'},
      {u'Х', 'X'}, {u'х', 'X'}, {u'О', '0'}, {u'о', '0'}, {u'З', '3'}, {u'з', '3'},
  }};
  for (const auto& [cyrillic, latin] : kTwins) {
    if (cyrillic == code) return static_cast<int>(kAlphabet.find(latin));
  }
  return -1;
}

}  // namespace

std::string FormatSeriesKey(const SeriesKey& key) {
  if (!Valid(key)) throw std::invalid_argument("FormatSeriesKey: values outside a key");
  const uint64_t first = static_cast<uint64_t>(key.first_card - 1);
  const uint64_t last = static_cast<uint64_t>(key.last_card - 1);
  const uint64_t range = last * (last + 1) / 2 + first;
  const uint64_t set_level = static_cast<uint64_t>((key.action - 1) * 3 + (key.level - 1));
  uint64_t value = (uint64_t{key.seed} * kSetLevels + set_level) * kRanges + range;

  std::array<unsigned, kPayloadSymbols> symbols{};
  for (int i = kPayloadSymbols - 1; i >= 0; --i) {
    symbols[static_cast<size_t>(i)] = static_cast<unsigned>(value & 31u);
    value >>= 5;
  }
  std::string text;
  for (int i = 0; i < kSeriesKeySymbols; ++i) {
    if (i > 0 && i % 4 == 0) text += '-';
    const unsigned symbol =
        i < kPayloadSymbols ? symbols[static_cast<size_t>(i)] : CheckSymbol(symbols);
    text += kAlphabet[symbol];
  }
  return text;
}

std::optional<SeriesKey> SeriesKeyOf(int action, int level, int first_card, int last_card,
                                     uint64_t seed) {
  if (seed >= kSeriesSeedLimit) return std::nullopt;
  const SeriesKey key{action, level, first_card, last_card, static_cast<uint32_t>(seed)};
  if (!Valid(key)) return std::nullopt;
  return key;
}

std::variant<SeriesKey, SeriesKeyError> ParseSeriesKey(std::string_view text) {
  if (text.size() > kSeriesKeyTextLimit) return SeriesKeyError::kLength;
  std::array<unsigned, kSeriesKeySymbols> symbols{};
  int count = 0;
  bool bad_symbol = false;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == ' ' || c == '-' || c == '\t') {
      ++at;
      continue;
    }
    size_t length = 1;
    const int value = SymbolValue(text.substr(at), length);
    at += length;
    if (value < 0) {
      bad_symbol = true;
    } else if (count < kSeriesKeySymbols) {
      symbols[static_cast<size_t>(count)] = static_cast<unsigned>(value);
    }
    ++count;
  }
  if (bad_symbol) return SeriesKeyError::kSymbol;
  if (count != kSeriesKeySymbols) return SeriesKeyError::kLength;

  std::array<unsigned, kPayloadSymbols> payload{};
  uint64_t value = 0;
  for (int i = 0; i < kPayloadSymbols; ++i) {
    payload[static_cast<size_t>(i)] = symbols[static_cast<size_t>(i)];
    value = (value << 5) | symbols[static_cast<size_t>(i)];
  }
  if (CheckSymbol(payload) != symbols[kPayloadSymbols]) return SeriesKeyError::kCheck;
  if (value >= kSeriesSeedLimit * kRunShapes) return SeriesKeyError::kRange;

  const uint64_t range = value % kRanges;
  value /= kRanges;
  const uint64_t set_level = value % kSetLevels;
  SeriesKey key;
  key.seed = static_cast<uint32_t>(value / kSetLevels);
  key.action = static_cast<int>(set_level / 3) + 1;
  key.level = static_cast<int>(set_level % 3) + 1;
  uint64_t last = 0;
  while ((last + 1) * (last + 2) / 2 <= range) ++last;  // at most 9999 steps, once per key
  key.last_card = static_cast<int>(last) + 1;
  key.first_card = static_cast<int>(range - last * (last + 1) / 2) + 1;
  return key;
}

std::string SeriesKeyErrorText(SeriesKeyError error) {
  switch (error) {
    case SeriesKeyError::kLength:
      return Text(TextId::kKeyLength);
    case SeriesKeyError::kSymbol:
      return Text(TextId::kKeySymbol);
    case SeriesKeyError::kCheck:
      return Text(TextId::kKeyCheck);
    case SeriesKeyError::kRange:
      return Text(TextId::kKeyRange);
  }
  return Text(TextId::kKeyTooLong);
}

uint64_t SeriesSeedFromClock() {
  // The clock's nanoseconds mixed, so that runs a moment apart get unrelated seeds.
  RandomSource mixer(SeedFromClock());
  return mixer.NextWord() % kSeriesSeedLimit;
}

}  // namespace dc
