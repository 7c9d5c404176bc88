#include "shell/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

#include "shell/recent_folder.h"

namespace dc::shell {

StandardDialogs::StandardDialogs(QString settings_path)
    : settings_path_(std::move(settings_path)) {}

QString StandardDialogs::ChooseSaveFile(QWidget* parent, const QString& title,
                                        const QString& proposed_name) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(
      {QStringLiteral("Текст в формате RTF (*.rtf)"), QStringLiteral("Все файлы (*)")});
  dialog.setDefaultSuffix(QStringLiteral("rtf"));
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

}  // namespace dc::shell
