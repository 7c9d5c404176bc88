#include "core/series/series_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/documents/card_documents.h"
#include "core/documents/document.h"
#include "core/run/card_run.h"
#include "generators/dispatch_table.h"

namespace dc {
namespace {

constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

SeriesKey Key(int action, int level, int first, int last, uint32_t seed) {
  return SeriesKey{action, level, first, last, seed};
}

// Worked by hand: the payload is the number (seed * 21 + set-level) * ranges + range, with
// range = (last-1)*last/2 + (first-1); the check symbol weighs the payload symbols by x^1..x^11
// in GF(32) modulo x^5 + x^2 + 1 (x^11 = x^2 + x + 1 = 7).
TEST(SeriesKey, TextsWorkedByHand) {
  EXPECT_EQ(FormatSeriesKey(Key(1, 1, 1, 1, 0)), "0000-0000-0000");
  EXPECT_EQ(FormatSeriesKey(Key(1, 1, 1, 2, 0)), "0000-0000-0017");
  EXPECT_EQ(FormatSeriesKey(Key(1, 1, 2, 2, 0)), "0000-0000-002E");  // 2 * 7 = 14
}

TEST(SeriesKey, EveryValueComesBack) {
  const std::vector<SeriesKey> keys{
      Key(1, 1, 1, 1, 0),
      Key(7, 3, 9999, 9999, (1u << 25) - 1),
      Key(7, 2, 1, 30, 4242),
      Key(3, 1, 1, 9999, 1),
      Key(5, 3, 9998, 9999, 77),
      Key(4, 2, 17, 17, 123456),
      Key(2, 1, 5000, 6000, 2u << 20),
      Key(6, 3, 1, 2, 33554430),
  };
  for (const SeriesKey& key : keys) {
    const std::string text = FormatSeriesKey(key);
    ASSERT_EQ(text.size(), 14u) << text;
    const auto read = ParseSeriesKey(text);
    ASSERT_TRUE(std::holds_alternative<SeriesKey>(read)) << text;
    EXPECT_EQ(std::get<SeriesKey>(read), key) << text;
  }
}

TEST(SeriesKey, TypedTheWayATeacherMight) {
  const SeriesKey key = Key(7, 2, 1, 30, 1234567);
  const std::string text = FormatSeriesKey(key);
  std::string loose;  // lower case, spaces instead of hyphens
  for (char c : text) loose += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
  for (const std::string& typed : {text, loose, "  " + loose + " "}) {
    const auto read = ParseSeriesKey(typed);
    ASSERT_TRUE(std::holds_alternative<SeriesKey>(read)) << typed;
    EXPECT_EQ(std::get<SeriesKey>(read), key);
  }
  // Letters typed on a Russian keyboard that look like the Latin ones; O for zero.
  EXPECT_EQ(std::get<SeriesKey>(ParseSeriesKey("оООО-0000-0017")), Key(1, 1, 1, 2, 0));
  EXPECT_EQ(std::get<SeriesKey>(ParseSeriesKey("0000-0000-002Е")), Key(1, 1, 2, 2, 0));
  EXPECT_EQ(std::get<SeriesKey>(ParseSeriesKey("0000-0000-002е")), Key(1, 1, 2, 2, 0));
}

// The look-alikes the README promises, each in place of its symbol in a key that holds it:
// the Cyrillic letters on a Russian keyboard, in either case, O for zero, I and L for one.
TEST(SeriesKey, EveryLookAlikeReadsAsItsSymbol) {
  const struct {
    const char* typed;
    char symbol;
  } look_alikes[] = {
      {"А", 'A'}, {"а", 'A'}, {"В", 'B'}, {"в", 'B'}, {"Е", 'E'}, {"е", 'E'},
      {"К", 'K'}, {"к", 'K'}, {"М", 'M'}, {"м", 'M'}, {"Н", 'H'}, {"н", 'H'},
      {"Р", 'P'}, {"р", 'P'}, {"С", 'C'}, {"с", 'C'}, {"Т", 'T'}, {"т", 'T'},
      {"Х", 'X'}, {"х", 'X'}, {"О", '0'}, {"о", '0'}, {"З", '3'}, {"з", '3'},
      {"O", '0'}, {"o", '0'}, {"I", '1'}, {"i", '1'}, {"L", '1'}, {"l", '1'},
  };
  for (const auto& look_alike : look_alikes) {
    // A key that holds the symbol somewhere.
    std::string text;
    SeriesKey key;
    for (uint32_t seed = 1; text.find(look_alike.symbol) == std::string::npos; ++seed) {
      key = Key(1 + static_cast<int>(seed % 7), 1 + static_cast<int>(seed % 3), 1, 30, seed * 7919);
      text = FormatSeriesKey(key);
    }
    std::string typed = text;
    typed.replace(text.find(look_alike.symbol), 1, look_alike.typed);
    const auto read = ParseSeriesKey(typed);
    ASSERT_TRUE(std::holds_alternative<SeriesKey>(read)) << typed;
    EXPECT_EQ(std::get<SeriesKey>(read), key) << look_alike.typed << " for " << look_alike.symbol;
  }
}

// Bytes that are not UTF-8 are no symbols of a key, never read as a letter they might begin.
TEST(SeriesKey, BytesThatAreNotUtf8AreRefused) {
  const std::string key = FormatSeriesKey(Key(3, 2, 1, 30, 4242));
  for (const std::string& typed :
       {std::string("Z9882\xd0"
                    "a2JSJZ5"),
        key.substr(0, 13) + "\xd0", key + "\xd1", key.substr(0, 5) + "\xd1\x41" + key.substr(6),
        key.substr(0, 4) + "\xc2\xa0" + key.substr(4), key.substr(0, 13) + "\xff"}) {
    const auto read = ParseSeriesKey(typed);
    ASSERT_TRUE(std::holds_alternative<SeriesKeyError>(read)) << typed;
    EXPECT_EQ(std::get<SeriesKeyError>(read), SeriesKeyError::kSymbol) << typed;
  }
  // A text longer than any key is refused before it is read.
  EXPECT_EQ(std::get<SeriesKeyError>(ParseSeriesKey(std::string(101, ' ') + key)),
            SeriesKeyError::kLength);
}

// A byte that is not UTF-8 at any place of a key, whatever follows it (a symbol, a blank, a
// hyphen, a Cyrillic twin whose lead byte it might be taken for), is refused as a symbol; the
// same key without it reads.
TEST(SeriesKey, ABadByteAnywhereIsRefusedWhateverFollowsIt) {
  const SeriesKey key = Key(6, 3, 17, 240, 98765);
  const std::string text = FormatSeriesKey(key);
  const std::string twin = "\xd0\x9a";  // "К", read as K
  for (const std::string& bad : {std::string("\xd0"), std::string("\xd1"), std::string("\xc3"),
                                 std::string("\x80"), std::string("\xbf"), std::string("\xff"),
                                 std::string("\xe2\x88")}) {
    for (size_t at = 0; at <= text.size(); ++at) {
      for (const std::string& next : {std::string(), twin, std::string(" "), std::string("\xd0")}) {
        const std::string typed = text.substr(0, at) + bad + next + text.substr(at);
        const auto read = ParseSeriesKey(typed);
        ASSERT_TRUE(std::holds_alternative<SeriesKeyError>(read)) << at;
        EXPECT_EQ(std::get<SeriesKeyError>(read), SeriesKeyError::kSymbol) << at;
      }
    }
  }
  // The twin alone stands for its letter wherever a K is in the key.
  std::string with_twin = text;
  for (size_t at = 0; (at = with_twin.find('K', at)) != std::string::npos;) {
    with_twin.replace(at, 1, twin);
  }
  EXPECT_EQ(std::get<SeriesKey>(ParseSeriesKey(with_twin)), key);
}

TEST(SeriesKey, AnyOneWrongSymbolOrSwapIsRefused) {
  const std::string text = FormatSeriesKey(Key(7, 2, 1, 30, 1234567));
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '-') continue;
    for (char symbol : kSymbols) {
      if (symbol == text[at]) continue;
      std::string typo = text;
      typo[at] = symbol;
      EXPECT_FALSE(std::holds_alternative<SeriesKey>(ParseSeriesKey(typo))) << typo;
    }
    size_t next = at + 1;
    if (next < text.size() && text[next] == '-') ++next;
    if (next < text.size() && text[next] != text[at]) {
      std::string swapped = text;
      std::swap(swapped[at], swapped[next]);
      EXPECT_FALSE(std::holds_alternative<SeriesKey>(ParseSeriesKey(swapped))) << swapped;
    }
  }
}

TEST(SeriesKey, MalformedTextsSayWhy) {
  const struct {
    std::string text;
    SeriesKeyError error;
  } cases[] = {
      {"", SeriesKeyError::kLength},
      {"0000-0000-001", SeriesKeyError::kLength},
      {"0000-0000-00170", SeriesKeyError::kLength},
      {"0000-0000-001U", SeriesKeyError::kSymbol},
      {"0000-0000-001!", SeriesKeyError::kSymbol},
      {"0000-0000-001Ж", SeriesKeyError::kSymbol},
      {"0000-0000-0018", SeriesKeyError::kCheck},
  };
  for (const auto& c : cases) {
    const auto read = ParseSeriesKey(c.text);
    ASSERT_TRUE(std::holds_alternative<SeriesKeyError>(read)) << c.text;
    EXPECT_EQ(std::get<SeriesKeyError>(read), c.error) << c.text;
    EXPECT_FALSE(SeriesKeyErrorText(c.error).empty());
  }
  // The largest payload holds no run: exactly one check symbol makes it well formed.
  int out_of_range = 0;
  for (char check : kSymbols) {
    const auto read = ParseSeriesKey(std::string("ZZZZZZZZZZZ") + check);
    ASSERT_TRUE(std::holds_alternative<SeriesKeyError>(read));
    out_of_range += std::get<SeriesKeyError>(read) == SeriesKeyError::kRange;
  }
  EXPECT_EQ(out_of_range, 1);
}

TEST(SeriesKey, OnlyValuesOfARunMakeAKey) {
  EXPECT_FALSE(SeriesKeyOf(1, 1, 1, 1, uint64_t{1} << 25).has_value());
  EXPECT_FALSE(SeriesKeyOf(8, 1, 1, 1, 0).has_value());
  EXPECT_FALSE(SeriesKeyOf(1, 0, 1, 1, 0).has_value());
  EXPECT_FALSE(SeriesKeyOf(1, 1, 5, 4, 0).has_value());
  EXPECT_FALSE(SeriesKeyOf(1, 1, 1, 10000, 0).has_value());
  EXPECT_TRUE(SeriesKeyOf(1, 1, 1, 9999, (uint64_t{1} << 25) - 1).has_value());
  EXPECT_THROW(FormatSeriesKey(Key(0, 1, 1, 1, 0)), std::invalid_argument);
}

struct Documents {
  Document cards;
  Document answers;
  CardRunResult result;
};

Documents RunSeries(const CardRunRequest& request) {
  Documents out;
  RunContext ctx;
  out.result = RunCards(request, ctx, out.cards, out.answers);
  return out;
}

// The lines of card `card` (its header and twelve examples) or of its answers (header, line).
std::vector<std::string> CardLines(const Document& document, int action, int card, size_t count) {
  const std::string header = "Вариант " + std::to_string(action) + "." + std::to_string(card) + ".";
  const std::string short_header = std::to_string(action) + "." + std::to_string(card) + ".";
  const auto lines = document.LineTexts();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == header || lines[i] == short_header) {
      return std::vector<std::string>(lines.begin() + static_cast<long>(i),
                                      lines.begin() + static_cast<long>(i + count));
    }
  }
  return {};
}

TEST(SeriesKey, ACardReprintedFromItsKeyIsTheCardOfTheWholeRun) {
  for (int action = 1; action <= 7; ++action) {
    const SeriesKey key = Key(action, 2, 1, 30, 987654);
    const Documents whole = RunSeries(SeriesRequest(key, MakeExample));
    ASSERT_EQ(whole.result.outcome, CardRunOutcome::kCompleted);
    ASSERT_EQ(whole.result.key, key);
    for (int card : {1, 17, 30}) {
      CardRunRequest reprint = SeriesRequest(key, MakeExample);
      reprint.beg_number = reprint.end_number = card;
      const Documents one = RunSeries(reprint);
      ASSERT_EQ(one.result.key, key) << "a reprint keeps the key of its series";
      EXPECT_EQ(one.cards.LineCount(), 14u);
      const auto expected = CardLines(whole.cards, action, card, 13);
      ASSERT_EQ(expected.size(), 13u);
      EXPECT_EQ(CardLines(one.cards, action, card, 13), expected) << "card " << card;
      EXPECT_EQ(CardLines(one.answers, action, card, 2), CardLines(whole.answers, action, card, 2));
    }
  }
}

TEST(SeriesKey, EveryRunFromTheClockHasAKey) {
  CardRunRequest request;
  request.action = 3;
  request.level = 1;
  request.beg_number = 4;
  request.end_number = 9;
  request.make_example = MakeExample;
  const Documents run = RunSeries(request);
  ASSERT_TRUE(run.result.key.has_value());
  EXPECT_LT(run.result.seed, uint64_t{1} << 25);
  EXPECT_EQ(*run.result.key, Key(3, 1, 4, 9, static_cast<uint32_t>(run.result.seed)));
  // The key gives the run again, byte for byte.
  const Documents again = RunSeries(SeriesRequest(*run.result.key, MakeExample));
  EXPECT_EQ(again.cards.Lines(), run.cards.Lines());
  EXPECT_EQ(again.answers.Lines(), run.answers.Lines());
  EXPECT_EQ(again.cards.LineCount(), 6u * 14u);
}

TEST(SeriesKey, ARangeOutsideItsSeriesIsRefused) {
  CardRunRequest request = SeriesRequest(Key(1, 1, 10, 20, 5), MakeExample);
  request.beg_number = 9;
  EXPECT_THROW(RunSeries(request), std::invalid_argument);
  request.beg_number = 10;
  request.end_number = 21;
  EXPECT_THROW(RunSeries(request), std::invalid_argument);
}

}  // namespace
}  // namespace dc
