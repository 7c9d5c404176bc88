/*
 * Saves a card run's documents as RTF files through one AtomicSave: every file is rendered and
 * staged first, then all are published together, and the notes about earlier saves it mended are
 * handed back. SaveRun asks for both paths, refuses when they name one file, and builds the status
 * text from which of the two were chosen.
 */
#include "shell/saving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string>

#include "core/documents/file_names.h"
#include "core/documents/rtf_writer.h"
#include "save/atomic_save.h"
#include "shell/dialogs.h"
#include "shell/save_error_text.h"
#include "shell/shown_documents.h"
#include "shell/shown_text.h"

namespace dc::shell {
namespace {

// The file a path names, by its folder as the system resolves it: two paths to one file
// through a link to its folder are the same file.
QString ResolvedPath(const QString& path) {
  const QFileInfo file(path);
  // canonicalFilePath is empty when the folder does not exist; the plain absolute folder is used
  // then, so the comparison still works.
  const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
  return QDir(folder.isEmpty() ? file.absolutePath() : folder).filePath(file.fileName());
}

}  // namespace

bool WriteRtfFiles(const std::vector<RtfFile>& files, QString* error,
                   std::vector<save::MendNote>* notes) {
  save::AtomicSave save;
  // The dialogs name folders that are there; one that went since is not made again.
  save.MakeMissingFolders(false);
  std::optional<save::SaveFailure> failure;
  for (const RtfFile& file : files) {
    // After the first staging failure the remaining files are not staged, and Publish is never
    // called.
    if (failure) break;
    const QFileInfo info(file.path);
    const std::string rtf = WriteRtf(*file.document);
    // The path is split into folder and file name, each in the file system's encoding.
    failure = save.StageAt({QFile::encodeName(info.absolutePath()).toStdString(),
                            QFile::encodeName(info.fileName()).toStdString()},
                           {rtf});
  }
  if (!failure) failure = save.Publish();
  // Notes are handed back on failure too.
  if (notes) *notes = save.Notes();
  if (!failure) return true;
  if (error) *error = SaveFailureMessage(*failure);
  return false;
}

QString SaveRun(QWidget* parent, ShellDialogs& dialogs, const CardRun& run) {
  const auto proposed = [&](SavedFile file) {
    return QString::fromStdString(
        SavedFileName(run.action, run.first, run.last, run.level, file, {}));
  };
  // Both names first: nothing is written while a question is open.
  const QString cards_path = dialogs.ChooseSaveFile(
      parent, ShownText(TextId::kCardsSaveTitle), proposed(SavedFile::kCards), FileKind::kRtf, {});
  // The answers dialog opens in the cards folder only when a cards path was chosen.
  const QString answers_path = dialogs.ChooseSaveFile(
      parent, ShownText(TextId::kAnswersSaveTitle), proposed(SavedFile::kAnswers), FileKind::kRtf,
      cards_path.isEmpty() ? QString() : QFileInfo(cards_path).absolutePath());
  if (cards_path.isEmpty() && answers_path.isEmpty()) return {};
  // Resolved paths are compared only when both were chosen, so two spellings through a folder link
  // are caught as one file.
  if (!cards_path.isEmpty() && !answers_path.isEmpty() &&
      ResolvedPath(cards_path) == ResolvedPath(answers_path)) {
    dialogs.ShowError(parent, ShownText(TextId::kSaveSameFile,
                                        {QDir::toNativeSeparators(cards_path).toStdString()}));
    return {};
  }

  // files hold pointers into documents, which must stay alive until the write ends.
  const ShownDocuments documents = DocumentsOfRun(run);
  std::vector<RtfFile> files;
  if (!cards_path.isEmpty()) files.push_back({cards_path, &documents.cards});
  if (!answers_path.isEmpty()) files.push_back({answers_path, &documents.answers});
  QString error;
  std::vector<save::MendNote> notes;
  const bool saved = WriteRtfFiles(files, &error, &notes);
  // The notice comes before any error, so mended leftovers are reported even when the save fails.
  if (!notes.empty()) dialogs.ShowNotice(parent, SaveNotesMessage(notes));
  if (!saved) {
    dialogs.ShowError(parent, error);
    return {};
  }
  const auto name = [](const QString& path) { return QFileInfo(path).fileName().toStdString(); };
  if (answers_path.isEmpty()) return ShownText(TextId::kCardsOnlySaved, {name(cards_path)});
  if (cards_path.isEmpty()) return ShownText(TextId::kAnswersOnlySaved, {name(answers_path)});
  return ShownText(TextId::kFilesSaved, {name(cards_path), name(answers_path)});
}

}  // namespace dc::shell
