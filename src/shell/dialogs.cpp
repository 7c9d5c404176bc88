/*
 * Implements the standard dialogs: save dialogs whose file types come from a list of offers,
 * message boxes for errors, notices and questions, and the print and page setup dialogs. Both save
 * methods go through AskForFile, which shares the last folder between calls and with the settings
 * file when there is one. The name filters list the offers in their given order, so a filter's
 * index maps back to its offer.
 */
#include "shell/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <utility>

#include "shell/catalogue_text.h"
#include "shell/recent_folder.h"

namespace dc::shell {

StandardDialogs::StandardDialogs(QString settings_path)
    : settings_path_(std::move(settings_path)) {}

namespace {

// The filter text of a file type and its default extension, without the dot.
struct FileType {
  TextId filter;
  const char* suffix;
};

// kRtf leaves the switch and reaches the final return, which also serves any value outside the
// enum.
FileType TypeOf(FileKind kind) {
  switch (kind) {
    case FileKind::kPdf:
      return {TextId::kFilesPdf, "pdf"};
    case FileKind::kMoodleXml:
      return {TextId::kFilesMoodleXml, "xml"};
    case FileKind::kGift:
      return {TextId::kFilesGift, "txt"};
    case FileKind::kRtf:
      break;
  }
  return {TextId::kFilesRtf, "rtf"};
}

}  // namespace

QString StandardDialogs::ChooseSaveFile(QWidget* parent, const QString& title,
                                        const QString& proposed_name, FileKind kind,
                                        const QString& folder) {
  // A single kind becomes a single offer; only the path of the answer is kept.
  return AskForFile(parent, title, {{kind, proposed_name}}, folder).path;
}

SaveChoice StandardDialogs::ChooseSaveFileAs(QWidget* parent, const QString& title,
                                             const std::vector<SaveOffer>& offers) {
  // An empty folder makes the dialog open in the folder used last.
  return AskForFile(parent, title, offers, {});
}

SaveChoice StandardDialogs::AskForFile(QWidget* parent, const QString& title,
                                       const std::vector<SaveOffer>& offers,
                                       const QString& folder) {
  // No offers gives the cancelled answer, since the steps below need offers.front().
  if (offers.empty()) return {};
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const SaveOffer& offer : offers) filters.append(CatalogueText(TypeOf(offer.kind).filter));
  // "All files" comes after every offer, so index i of the filters is offer i, and index
  // offers.size() is this entry.
  filters.append(CatalogueText(TextId::kFilesAll));
  dialog.setNameFilters(filters);
  // The first offer's extension is added to a typed name that has none.
  dialog.setDefaultSuffix(QString::fromUtf8(TypeOf(offers.front().kind).suffix));
  dialog.setSizeGripEnabled(true);
  // The folder read from the settings file, when not empty, replaces the one held in memory.
  if (!settings_path_.isEmpty()) {
    const QString recent = RecentFolder(settings_path_);
    if (!recent.isEmpty()) last_folder_ = recent;
  }
  if (!folder.isEmpty()) {
    dialog.setDirectory(folder);
  } else {
    // With no folder remembered, the dialog opens in the working directory.
    dialog.setDirectory(last_folder_.isEmpty() ? QDir::currentPath() : last_folder_);
  }
  dialog.selectFile(offers.front().proposed_name);
  // The dialog itself puts the new type's extension on the name typed; a name proposed for
  // another type, unchanged but for that, becomes the name proposed for this one.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    // Picking "all files" gives index offers.size() and changes nothing.
    const qsizetype index = filters.indexOf(filter);
    if (index < 0 || index >= static_cast<qsizetype>(offers.size())) return;
    const SaveOffer& chosen = offers[static_cast<size_t>(index)];
    dialog.setDefaultSuffix(QString::fromUtf8(TypeOf(chosen.kind).suffix));
    // Suppose the offers are "cards.rtf" and "cards.pdf" and the field reads "cards.rtf". Picking
    // PDF finds the base "cards" among the proposals, so the field becomes "cards.pdf". A name the
    // user changed, such as "test", matches no proposal and stays.
    const QString typed = QFileInfo(dialog.selectedFiles().value(0)).completeBaseName();
    for (const SaveOffer& offer : offers) {
      if (typed == QFileInfo(offer.proposed_name).completeBaseName()) {
        dialog.selectFile(chosen.proposed_name);
        return;
      }
    }
  });
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  // The folder is remembered in memory and, with a settings path, in the file as well.
  last_folder_ = QFileInfo(files.first()).absolutePath();
  if (!settings_path_.isEmpty()) RememberFolder(settings_path_, files.first());
  // The type is taken from the filter picked, not from the name's extension. "All files", or an
  // unknown filter, falls back to the first offer's kind.
  const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
  const bool offered = type >= 0 && type < static_cast<qsizetype>(offers.size());
  return {files.first(), offers[offered ? static_cast<size_t>(type) : 0].kind};
}

void StandardDialogs::ShowError(QWidget* parent, const QString& text) {
  // A short title: the window system cuts a long one to the width of the box.
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
}

void StandardDialogs::ShowNotice(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, CatalogueText(TextId::kSaveNoticeTitle), text);
}

bool StandardDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  // Selection and page ranges are turned off, leaving only the printer and the copies to choose.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return dialog.exec() == QDialog::Accepted;
}

bool StandardDialogs::ChoosePageSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// The yes button is the default, so Enter answers yes; every other way out of the box returns
// false.
bool StandardDialogs::Ask(QWidget* parent, const QString& text, const QString& yes_text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), text, QMessageBox::NoButton,
                  parent);
  QPushButton* yes = box.addButton(yes_text, QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace dc::shell
