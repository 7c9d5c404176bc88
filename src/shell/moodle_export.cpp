/*
 * Builds the window's Moodle button and saves a card run as a Moodle XML or GIFT question file.
 * ExportForMoodle asks for a path, offering both names. MoodleFormatOf settles the format from the
 * extension or the chosen type. WriteMoodleFile renders the whole text in memory, then stages and
 * publishes it through AtomicSave, passing back notes and any failure message.
 */
#include "shell/moodle_export.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <string>

#include "core/quiz/moodle_gift.h"
#include "core/quiz/moodle_xml.h"
#include "save/atomic_save.h"
#include "shell/catalogue_text.h"
#include "shell/save_error_text.h"

namespace dc::shell {

QPushButton* MakeMoodleButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QStringLiteral("MoodleButton"));
  button->setToolTip(CatalogueText(TextId::kMoodleCommandHint));
  button->setAccessibleName(CatalogueText(TextId::kMoodleCommand));
  // The icon falls back from "document-send" to "document-export" to the style's network drive
  // icon. A caption is used only when all of these give nothing.
  button->setIcon(
      QIcon::fromTheme(QStringLiteral("document-send"),
                       QIcon::fromTheme(QStringLiteral("document-export"),
                                        button->style()->standardIcon(QStyle::SP_DriveNetIcon))));
  if (button->icon().isNull()) button->setText(CatalogueText(TextId::kMoodleCommand));
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

MoodleFile MoodleFormatOf(const QString& path, FileKind chosen) {
  // The extension is compared in lower case: "Cards.XML" is XML. A name like "cards.gift" matches
  // neither, so the dialog's type decides.
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QStringLiteral("xml")) return MoodleFile::kXml;
  if (extension == QStringLiteral("txt")) return MoodleFile::kGift;
  return chosen == FileKind::kGift ? MoodleFile::kGift : MoodleFile::kXml;
}

bool WriteMoodleFile(const QString& path, const CardRun& run, MoodleFile format, QString* error,
                     std::vector<save::MendNote>* notes) {
  std::string text;
  // The text is rendered first, so a rendering failure returns before the folder is touched.
  const bool written =
      format == MoodleFile::kXml ? WriteMoodleXml(run, text) : WriteGift(run, text);
  if (!written) {
    if (error) *error = CatalogueText(TextId::kMoodleNotWritten);
    return false;
  }
  const QFileInfo file(path);
  // The save works in the file's own folder, with names in the local file-name encoding.
  save::AtomicSave save(QFile::encodeName(file.absolutePath()).toStdString());
  std::optional<save::SaveFailure> failure =
      save.Stage(QFile::encodeName(file.fileName()).toStdString(), {text});
  // Publish runs only if staging succeeded. The notes are passed back whether the save succeeded
  // or failed.
  if (!failure) failure = save.Publish();
  if (notes) *notes = save.Notes();
  if (!failure) return true;
  if (error) *error = SaveFailureMessage(*failure);
  return false;
}

std::optional<QString> ExportForMoodle(QWidget* parent, ShellDialogs& dialogs, const CardRun& run) {
  const auto name = [&](MoodleFile file) {
    return QString::fromStdString(MoodleFileName(run.action, run.first, run.last, run.level, file));
  };
  const SaveChoice choice = dialogs.ChooseSaveFileAs(
      parent, CatalogueText(TextId::kMoodleSaveTitle),
      {{FileKind::kMoodleXml, name(MoodleFile::kXml)}, {FileKind::kGift, name(MoodleFile::kGift)}});
  // An empty path means the dialog was cancelled.
  if (choice.path.isEmpty()) return std::nullopt;
  QString error;
  std::vector<save::MendNote> notes;
  const bool saved =
      WriteMoodleFile(choice.path, run, MoodleFormatOf(choice.path, choice.kind), &error, &notes);
  // Notes about earlier saves are shown before any error message.
  if (!notes.empty()) dialogs.ShowNotice(parent, SaveNotesMessage(notes));
  if (!saved) {
    dialogs.ShowError(parent, error);
    return std::nullopt;
  }
  return CatalogueText(TextId::kMoodleSaved, {QFileInfo(choice.path).fileName().toStdString()});
}

}  // namespace dc::shell
