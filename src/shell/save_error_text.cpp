#include "shell/save_error_text.h"

#include <QFile>

namespace dc::shell {

QString SaveFailureMessage(const save::SaveFailure& failure) {
  return QString::fromStdString(save::SaveFailureText(
      {QFile::decodeName(failure.path.c_str()).toStdString(), failure.error}));
}

QString SaveNotesMessage(const std::vector<save::MendNote>& notes) {
  QStringList paragraphs;
  for (save::MendNote note : notes) {
    for (std::string& name : note.names) name = QFile::decodeName(name.c_str()).toStdString();
    note.record = QFile::decodeName(note.record.c_str()).toStdString();
    paragraphs.append(QString::fromStdString(save::MendNoteText(note)));
  }
  return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace dc::shell
