#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>

#include "modal_answers.h"

namespace dc::shell::test {

// What a user does in the standard print dialog to print into a PDF file: picks the PDF
// printer, types the file name and presses the print button.
inline void PrintToFile(QDialog& dialog, const QString& file_name) {
  ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
  ASSERT_GE(pdf, 0);
  printers->setCurrentIndex(pdf);
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_NE(name, nullptr);
  name->setText(file_name);
  ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
}

}  // namespace dc::shell::test
