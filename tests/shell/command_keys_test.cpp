// The window's commands from the keyboard, by keys that do not depend on the keyboard layout:
// a teacher with the Russian layout on, typing card numbers, reaches every command without
// switching layouts or taking the mouse.
#include "shell/command_keys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "modal_answers.h"
#include "pane_lines.h"
#include "shell/sheet_preview.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using CommandKeys = ShellTest;

// The window in front, as the teacher works in it: its keys reach it only then.
void ShowActive(TForm1& form) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// The teacher types `number` into the range field, replacing what it held.
void TypeNumber(QSpinBox& field, const QString& number) {
  field.setFocus();
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&field, number);
}

// Each key of "Сформировать" makes the cards of the range just typed, with the cursor still in
// the field: a new series each time.
TEST_F(CommandKeys, EachMakeKeyMakesTheCardsOfTheRangeTyped) {
  auto form = OpenWindow();
  ShowActive(*form);
  form->ActionButtons[3]->setChecked(true);  // "Умножение"
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* last;
  } presses[] = {
      {"F5", Qt::Key_F5, Qt::NoModifier, "2"},
      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "3"},
      {"Ctrl+Enter on the keypad", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "4"},
  };
  QStringList keys;
  for (const auto& press : presses) {
    SCOPED_TRACE(press.what);
    TypeNumber(*form->SpinEdit2, QString::fromUtf8(press.last));
    QTest::keyClick(form->SpinEdit2, press.key, press.modifiers);
    const QString last = QString::fromUtf8(press.last);
    EXPECT_EQ(form->StatusText(), QStringLiteral("Готово. Ключ серии: ") + KeyInStatus(*form));
    ASSERT_FALSE(KeyInStatus(*form).isEmpty());
    EXPECT_FALSE(keys.contains(KeyInStatus(*form)));
    keys.append(KeyInStatus(*form));
    const QStringList lines = PaneLines(form->RichEdit1);
    EXPECT_EQ(lines.first(), QStringLiteral("Вариант 4.1."));
    EXPECT_TRUE(lines.contains(QStringLiteral("Вариант 4.") + last + QLatin1Char('.')));
    EXPECT_FALSE(lines.contains(QStringLiteral("Вариант 4.%1.").arg(last.toInt() + 1)));
  }
}

// Saving, the Moodle export, printing and the sheets need a run: before one their keys do
// nothing, after one each opens its command.
TEST_F(CommandKeys, SavePrintAndSheetsKeysAfterARun) {
  auto form = OpenWindow();
  ShowActive(*form);
  form->RichEdit1->setFocus();
  dialogs_.accept_printer = false;
  const auto press_all = [&] {
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_M, Qt::Key_P, Qt::Key_L}) {
      QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    }
  };
  press_all();
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_EQ(dialogs_.printer_questions, 0);
  EXPECT_EQ(form->findChild<SheetPreview*>(), nullptr);

  QTest::keyClick(form->RichEdit1, Qt::Key_F5);
  ASSERT_TRUE(form->BitBtn2->isEnabled());
  form->RichEdit1->setFocus();
  press_all();
  ASSERT_EQ(dialogs_.questions.size(), 3u);
  EXPECT_EQ(dialogs_.questions[0].title, QStringLiteral("Сохранение карточек"));
  EXPECT_EQ(dialogs_.questions[0].proposed_name, QStringLiteral("СДД_1-1_простой_примеры"));
  EXPECT_EQ(dialogs_.questions[1].title, QStringLiteral("Сохранение ответов"));
  EXPECT_EQ(dialogs_.questions[2].title, QStringLiteral("Сохранение вопросов для Moodle"));
  EXPECT_EQ(dialogs_.printer_questions, 1);
  SheetPreview* sheets = form->findChild<SheetPreview*>();
  ASSERT_NE(sheets, nullptr);
  EXPECT_TRUE(sheets->isVisible());
  sheets->close();
}

// "По ключу…" from the cards pane and from a range field being typed in, where Ctrl+K could
// mean "delete to the end of the line" to the field.
TEST_F(CommandKeys, TheKeyDialogOpensFromAnyControl) {
  auto form = OpenWindow();
  ShowActive(*form);
  QWidget* const controls[] = {form->RichEdit1, form->ActionButtons[2], form->SpinEdit1};
  for (QWidget* focus : controls) {
    SCOPED_TRACE(focus->objectName().toStdString());
    ShowActive(*form);
    focus->setFocus();
    QString title;
    ModalAnswers user;
    user.Then([&](QDialog& dialog) {
      title = ShownTitle(dialog.windowTitle());
      ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole);
    });
    QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(user.AllGiven());
    EXPECT_EQ(title, QStringLiteral("Карточки по ключу серии"));
  }
  EXPECT_EQ(form->SpinEdit1->text(), QStringLiteral("1")) << "the field keeps its number";
}

// A text field as the X11, GNOME and KDE key schemes make it, where Ctrl+K deletes to the end
// of the line. (The offscreen platform the tests run on keeps the Windows scheme, in which a
// field takes no Ctrl+K.)
class FieldThatTakesCtrlK : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == (Qt::ControlModifier | Qt::Key_K)) {
      event->accept();
      return true;
    }
    return QLineEdit::event(event);
  }
};

// Such a field takes Ctrl+K from the window's command, unless it leaves the commands' keys to
// the window, as the range fields do.
TEST(CommandKeysInFields, AFieldLeavesTheCommandsKeysToTheWindow) {
  QWidget window;
  auto* field = new FieldThatTakesCtrlK(&window);
  auto* button = new QPushButton(&window);
  GiveKeys(*button, KeyKeys());
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
  ASSERT_EQ(clicks, 0) << "the field takes the key for itself";
  LeaveCommandKeysToTheWindow(*field);
  QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1);
}

// The hint of each command names its keys, after the hint's own words.
TEST_F(CommandKeys, TheHintsNameTheKeys) {
  auto form = OpenWindow();
  const std::pair<QPushButton*, const char*> hints[] = {
      {form->BitBtn1, " — Ctrl+Enter, F5"}, {form->BitBtn2, " — Ctrl+S"},
      {form->MoodleButton, " — Ctrl+M"},    {form->BitBtn3, " — Ctrl+P"},
      {form->SheetsButton, " — Ctrl+L"},    {form->KeyButton, " — Ctrl+K"},
  };
  for (const auto& [button, keys] : hints) {
    EXPECT_TRUE(button->toolTip().endsWith(QString::fromUtf8(keys)))
        << button->toolTip().toStdString();
    EXPECT_GT(button->toolTip().size(), QString::fromUtf8(keys).size() + 3) << "words first";
  }
}

}  // namespace
}  // namespace dc::shell::test
