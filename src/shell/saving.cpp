#include "shell/saving.h"

#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <string>

#include "core/documents/file_names.h"
#include "core/documents/rtf_writer.h"
#include "shell/dialogs.h"
#include "shell/save_error_text.h"
#include "shell/shown_documents.h"
#include "shell/shown_text.h"

namespace dc::shell {

bool WriteRtfFile(const QString& path, const Document& document, QString* error) {
  const std::string rtf = WriteRtf(document);
  QSaveFile file(path);
  const auto fail = [&] {
    const int error_code = errno;
    if (error) {
      *error = ShownText(TextId::kCannotWriteFile,
                         {QDir::toNativeSeparators(path).toStdString(),
                          RussianSaveError(file.errorString(), error_code).toStdString()});
    }
    file.cancelWriting();
    return false;
  };
  // Unbuffered, so that a short write (a full disk) shows up here and not lost in a flush.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail();
  // A short write is retried, so that the call that fails tells the reason (no space left...).
  qint64 written = 0;
  const auto size = static_cast<qint64>(rtf.size());
  while (written < size) {
    const qint64 step = file.write(rtf.data() + written, size - written);
    if (step <= 0) return fail();
    written += step;
  }
  if (!file.commit()) return fail();
  return true;
}

void SaveRun(QWidget* parent, ShellDialogs& dialogs, const CardRun& run) {
  const ShownDocuments documents = DocumentsOfRun(run);
  struct Step {
    TextId title;
    SavedFile file;
    const Document& document;
  };
  const Step steps[] = {{TextId::kCardsSaveTitle, SavedFile::kCards, documents.cards},
                        {TextId::kAnswersSaveTitle, SavedFile::kAnswers, documents.answers}};
  for (const auto& step : steps) {
    const QString proposed = QString::fromStdString(
        SavedFileName(run.action, run.first, run.last, run.level, step.file, {}));
    const QString path =
        dialogs.ChooseSaveFile(parent, ShownText(step.title), proposed, FileKind::kRtf);
    if (path.isEmpty()) continue;
    QString error;
    if (!WriteRtfFile(path, step.document, &error)) {
      dialogs.ShowError(parent, error);
      return;
    }
  }
}

}  // namespace dc::shell
