/*
 * Words a SaveFailure through the text catalogue: its path, then the system's text for its error.
 */
#include "save/save_failure.h"

#include "core/texts/system_error_text.h"
#include "core/texts/texts.h"

namespace dc::save {

std::string SaveFailureText(const SaveFailure& failure) {
  return Text(TextId::kCannotWriteFile, {failure.path, SystemErrorText(failure.error)});
}

}  // namespace dc::save
