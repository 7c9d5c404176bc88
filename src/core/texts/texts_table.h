#pragma once

#include <cstddef>

#include "core/texts/text_id.h"

namespace dc {

struct TextEntry {
  TextId id;
  const char* text;
};

// A table of texts holds one entry for each key, in the order of the keys.
template <size_t N>
constexpr bool CoversEveryKeyInOrder(const TextEntry (&table)[N]) {
  if (N != static_cast<size_t>(TextId::kCount)) return false;
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(table[i].id) != i) return false;
  }
  return true;
}

// The table of the catalogue in force, indexed by key.
const TextEntry* TextsInForce();

}  // namespace dc
