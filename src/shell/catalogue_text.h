#pragma once

#include <QString>
#include <initializer_list>

#include "core/texts/texts.h"

namespace dc::shell {

// A text of the catalogue (core/texts/texts.h) as Qt shows it; a QString argument is passed as
// `text.toStdString()`.
inline QString CatalogueText(TextId id, std::initializer_list<TextArg> args = {}) {
  return QString::fromStdString(Text(id, args));
}

}  // namespace dc::shell
