#pragma once

#include <cstdint>

namespace dc {

// The keys of the catalogue of texts (texts.h), listed in text_ids.def; the texts themselves
// are in the catalogue's table (texts_ru.cpp), in the same order.
enum class TextId : uint16_t {
#define DC_TEXT(id, name) id,
#include "core/texts/text_ids.def"
#undef DC_TEXT
  kCount
};

}  // namespace dc
