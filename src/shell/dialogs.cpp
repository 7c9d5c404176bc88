#include "shell/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace dc::shell {

QString StandardDialogs::ChooseSaveFile(QWidget* parent, const QString& title,
                                        const QString& proposed_name) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(
      {QStringLiteral("Текст в формате RTF (*.rtf)"), QStringLiteral("Все файлы (*)")});
  dialog.setDefaultSuffix(QStringLiteral("rtf"));
  dialog.setSizeGripEnabled(true);
  dialog.setDirectory(last_folder_.isEmpty() ? QDir::currentPath() : last_folder_);
  dialog.selectFile(proposed_name);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  last_folder_ = QFileInfo(files.first()).absolutePath();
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
