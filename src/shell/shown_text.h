#pragma once

#include <QString>
#include <initializer_list>

#include "core/texts/texts.h"

namespace dc::shell {

// A text of the catalogue as the window shows it.
inline QString ShownText(TextId id, std::initializer_list<TextArg> args = {}) {
  return QString::fromStdString(Text(id, args));
}

}  // namespace dc::shell
