#pragma once

// The teacher bringing cards back through "По ключу…": the key typed into its dialog.
#include <QLineEdit>
#include <QPushButton>

#include "modal_answers.h"
#include "shell_fixture.h"

namespace dc::shell::test {

// The teacher types the key into the dialog and confirms it.
inline ModalAnswers::Answer TypeKey(const QString& text) {
  return [text](QDialog& dialog) {
    EXPECT_EQ(ShownTitle(dialog.windowTitle()), QStringLiteral("Карточки по ключу серии"));
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"));
    ASSERT_NE(field, nullptr);
    field->setText(text);
    ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
  };
}

inline void EnterKey(TForm1& form, const QString& text) {
  ModalAnswers user;
  user.Then(TypeKey(text));
  form.KeyButton->click();
  EXPECT_TRUE(user.AllGiven());
}

}  // namespace dc::shell::test
