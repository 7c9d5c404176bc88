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

#include "shell/recent_folder.h"

namespace dc::shell {

StandardDialogs::StandardDialogs(QString settings_path)
    : settings_path_(std::move(settings_path)) {}

namespace {

struct FileType {
  const char* filter;
  const char* suffix;
};

FileType TypeOf(FileKind kind) {
  switch (kind) {
    case FileKind::kPdf:
      return {"Документ PDF (*.pdf)", "pdf"};
    case FileKind::kMoodleXml:
      return {"Вопросы Moodle XML (*.xml)", "xml"};
    case FileKind::kGift:
      return {"Вопросы в формате GIFT (*.txt)", "txt"};
    case FileKind::kRtf:
      break;
  }
  return {"Текст в формате RTF (*.rtf)", "rtf"};
}

}  // namespace

QString StandardDialogs::ChooseSaveFile(QWidget* parent, const QString& title,
                                        const QString& proposed_name, FileKind kind) {
  const FileType type = TypeOf(kind);
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QString::fromUtf8(type.filter), QStringLiteral("Все файлы (*)")});
  dialog.setDefaultSuffix(QString::fromUtf8(type.suffix));
  dialog.setSizeGripEnabled(true);
  if (!settings_path_.isEmpty()) {
    const QString recent = RecentFolder(settings_path_);
    if (!recent.isEmpty()) last_folder_ = recent;
  }
  dialog.setDirectory(last_folder_.isEmpty() ? QDir::currentPath() : last_folder_);
  dialog.selectFile(proposed_name);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  last_folder_ = QFileInfo(files.first()).absolutePath();
  if (!settings_path_.isEmpty()) RememberFolder(settings_path_, files.first());
  return files.first();
}

void StandardDialogs::ShowError(QWidget* parent, const QString& text) {
  // A short title: the window system cuts a long one to the width of the box.
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
}

bool StandardDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return dialog.exec() == QDialog::Accepted;
}

bool StandardDialogs::ChoosePageSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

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
