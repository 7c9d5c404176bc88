/*
 * Looks texts up by id in the table in force, fills their numbered places, picks the Russian
 * plural form for card counts, and writes the catalogue as JSON for the page. The keys expand from
 * the same id list, so kKeys[i] belongs to the TextId of value i.
 */
#include "core/texts/texts.h"

#include <array>

#include "core/texts/texts_table.h"

namespace dc {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(TextId::kCount)> kKeys = {
#define DC_TEXT(id, name) name,
#include "core/texts/text_ids.def"
#undef DC_TEXT
};

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

std::string_view TextOf(TextId id) {
  return TextsInForce()[static_cast<size_t>(id)].text;
}

std::string_view TextKey(TextId id) {
  return kKeys[static_cast<size_t>(id)];
}

std::string Text(TextId id, std::initializer_list<TextArg> args) {
  const std::string_view text = TextOf(id);
  std::string out;
  out.reserve(text.size() + 16 * args.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone % at the end, "%0" or "%x" is copied as it stands. A place past the arguments yields
    // nothing: "%3" given two arguments becomes empty.
    if (text[i] == '%' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9') {
        const size_t index = static_cast<size_t>(next - '1');
        if (index < args.size()) out += (args.begin() + index)->Value();
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string CardCountText(long long count) {
  const long long last = count % 10;
  const long long last_two = count % 100;
  TextId id = TextId::kCardsMany;
  // The last digit picks the form unless the last two digits are in the teens: 21 gives the
  // kCardsOne form, 11 and 12 the kCardsMany form, 22 the kCardsFew form, and 25 the kCardsMany
  // form.
  if (last == 1 && last_two != 11) {
    id = TextId::kCardsOne;
  } else if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) {
    id = TextId::kCardsFew;
  }
  return Text(id, {count});
}

std::string TextsAsJson() {
  std::string out = "{";
  for (size_t i = 0; i < kKeys.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, kKeys[i]);
    out += ':';
    AppendJsonString(out, TextOf(static_cast<TextId>(i)));
  }
  out += '}';
  return out;
}

}  // namespace dc
