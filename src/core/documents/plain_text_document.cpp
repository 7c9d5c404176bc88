/*
 * An open last line gets its "\n" only on output, leaving the buffer and the line state untouched.
 */
#include "core/documents/plain_text_document.h"

namespace dc {

bool PlainTextDocument::WriteTo(std::ostream& out) const {
  text_.WriteTo(out);
  if (LineOpen()) out.put('\n');
  return static_cast<bool>(out);
}

std::string PlainTextDocument::Text() const {
  return text_.ToString() + (LineOpen() ? "\n" : "");
}

}  // namespace dc
