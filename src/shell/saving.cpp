#include "shell/saving.h"

#include <QDir>
#include <QSaveFile>
#include <string>

#include "core/file_names.h"
#include "core/rtf_writer.h"
#include "shell/dialogs.h"

namespace dc::shell {

bool WriteRtfFile(const QString& path, const Document& document, QString* error) {
  const std::string rtf = WriteRtf(document);
  QSaveFile file(path);
  const auto fail = [&] {
    if (error) {
      *error = QStringLiteral("Не удалось записать файл \"%1\".\n%2")
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail();
  if (file.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size())) {
    return fail();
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
    const QString path =
        dialogs.ChooseSaveFile(parent, step.title, base_name + QString::fromUtf8(step.suffix));
    if (path.isEmpty()) continue;
    QString error;
    if (!WriteRtfFile(path, step.document, &error)) {
      dialogs.ShowError(parent, error);
      return;
    }
  }
}

}  // namespace dc::shell
