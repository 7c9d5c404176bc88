#include "shell/saving.h"

#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <string>

#include "core/file_names.h"
#include "core/rtf_writer.h"
#include "shell/dialogs.h"
#include "shell/save_error_text.h"

namespace dc::shell {

bool WriteRtfFile(const QString& path, const Document& document, QString* error) {
  const std::string rtf = WriteRtf(document);
  QSaveFile file(path);
  const auto fail = [&] {
    const int error_code = errno;
    if (error) {
      *error = QStringLiteral("Не удалось записать файл \"%1\".\n%2")
                   .arg(QDir::toNativeSeparators(path),
                        RussianSaveError(file.errorString(), error_code));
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

void SaveDocuments(QWidget* parent, ShellDialogs& dialogs, const Document& cards,
                   const Document& answers, const QString& base_name) {
  struct Step {
    const QString& title;
    const char* suffix;
    const Document& document;
  };
  const Step steps[] = {{kCardsSaveTitle, kCardsFileSuffix, cards},
                        {kAnswersSaveTitle, kAnswersFileSuffix, answers}};
  for (const auto& step : steps) {
    const QString path = dialogs.ChooseSaveFile(
        parent, step.title, base_name + QString::fromUtf8(step.suffix), FileKind::kRtf);
    if (path.isEmpty()) continue;
    QString error;
    if (!WriteRtfFile(path, step.document, &error)) {
      dialogs.ShowError(parent, error);
      return;
    }
  }
}

}  // namespace dc::shell
