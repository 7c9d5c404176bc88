/*
 * Turns a save failure's reason into Russian. A reason with no Latin letters is returned as it is;
 * otherwise it is matched against the C library's text for each known error number, then against a
 * few of Qt's own English texts, and the given error number is the last resort.
 */
#include "shell/save_error_text.h"

#include <cerrno>
#include <cstring>

#include "core/texts/system_error_text.h"

namespace dc::shell {
namespace {

// Qt's own texts, for when its Russian catalogue is not there.
struct QtText {
  const char* english;
  int code;
};
constexpr QtText kQtTexts[] = {
    {"Filename refers to a directory", EISDIR},
    {"Permission denied", EACCES},
    {"No space left on device", ENOSPC},
    {"No such file or directory", ENOENT},
    {"Too many open files", EMFILE},
};

bool HasLatinLetter(const QString& text) {
  for (const QChar c : text) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  }
  return false;
}

QString Russian(int code) {
  return QString::fromStdString(SystemErrorText(code));
}

}  // namespace

QString RussianSaveError(const QString& reason, int error_code) {
  const QString trimmed = reason.trimmed();
  // An empty reason falls through the matches below and ends at error_code.
  if (!trimmed.isEmpty() && !HasLatinLetter(trimmed)) return trimmed;
  for (const int code : SystemErrorsWithText()) {
    // A case-insensitive substring test, so a reason with a path around the text still matches;
    // the first listed code that matches wins.
    if (trimmed.contains(QString::fromLocal8Bit(std::strerror(code)), Qt::CaseInsensitive)) {
      return Russian(code);
    }
  }
  for (const auto& text : kQtTexts) {
    if (trimmed.contains(QLatin1String(text.english), Qt::CaseInsensitive)) {
      return Russian(text.code);
    }
  }
  return Russian(error_code);
}

}  // namespace dc::shell
