/*
 * Asks for a series key in a modal dialog. The constructor lays out the prompt, the field, an
 * error label that starts hidden, a hint and two buttons. The overridden accept parses the field
 * and closes only on success, storing the key, and AskSeriesKey hands out that key only when the
 * dialog was accepted.
 */
#include "shell/key_entry.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

#include "shell/shown_text.h"

namespace dc::shell {

KeyEntryDialog::KeyEntryDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("KeyEntryDialog"));
  setWindowTitle(ShownText(TextId::kKeyEntryTitle));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(ShownText(TextId::kKeyEntryPrompt), this);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("KeyField"));
  field_->setPlaceholderText(ShownText(TextId::kKeyEntryExample));
  // The limit is the longest text the core reads as a key.
  field_->setMaxLength(static_cast<int>(kSeriesKeyTextLimit));
  prompt->setBuddy(field_);
  auto* hint = new QLabel(ShownText(TextId::kKeyEntryHint), this);
  hint->setWordWrap(true);
  error_ = new QLabel(this);
  error_->setObjectName(QStringLiteral("KeyError"));
  error_->setWordWrap(true);
  QPalette warning = error_->palette();
  warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
  error_->setPalette(warning);
  error_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(ShownText(TextId::kKeyEntryMake));
  buttons->button(QDialogButtonBox::Cancel)->setText(ShownText(TextId::kCancel));
  // Ok goes through the overridden accept below, so no key escapes the check.
  connect(buttons, &QDialogButtonBox::accepted, this, &KeyEntryDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &KeyEntryDialog::reject);
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addWidget(error_);
  layout->addWidget(hint);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

void KeyEntryDialog::accept() {
  // On a parse error, the reason is shown and the text is selected, so the next keystroke replaces
  // it.
  const auto read = ParseSeriesKey(field_->text().toStdString());
  if (const auto* error = std::get_if<SeriesKeyError>(&read)) {
    error_->setText(QString::fromStdString(SeriesKeyErrorText(*error)));
    error_->show();
    field_->setFocus();
    field_->selectAll();
    return;
  }
  // `key_` is set only here, just before the dialog closes as accepted.
  key_ = std::get<SeriesKey>(read);
  QDialog::accept();
}

std::optional<SeriesKey> AskSeriesKey(QWidget* parent) {
  KeyEntryDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Key();
}

}  // namespace dc::shell
