/*
 * Defines the key lists of the window's commands, turns them into the labels shown in hints, and
 * attaches them to buttons as shortcuts. It also installs a filter on text fields, so that these
 * keys reach the shortcuts instead of the field's own bindings. KeysText, GiveKeys and the filter
 * all read the same lists, so a hint names exactly the keys that work.
 */
#include "shell/command_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>

#include "shell/shown_text.h"

namespace dc::shell {
namespace {

// Refuses a field the keys of the commands before they become shortcuts.
class CommandKeysFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // ShortcutOverride is the event in which a focused widget may claim a key before shortcuts see
    // it. Every other event passes through unchanged.
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const auto& keys :
         {MakeKeys(), SaveKeys(), MoodleKeys(), PrintKeys(), SheetsKeys(), KeyKeys()}) {
      if (keys.contains(pressed)) {
        // Ignoring the override and consuming it keeps the field from claiming the key, so the
        // shortcut takes it.
        event->ignore();
        return true;
      }
    }
    // For any other key the field answers the override as usual.
    return false;
  }
};

}  // namespace

QList<QKeySequence> MakeKeys() {
  // Ctrl with either Enter key: the main one and the keypad's.
  return {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
          QKeySequence(Qt::Key_F5)};
}

QList<QKeySequence> SaveKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_S)};
}

QList<QKeySequence> MoodleKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_M)};
}

QList<QKeySequence> PrintKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_P)};
}

QList<QKeySequence> SheetsKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_L)};
}

QList<QKeySequence> KeyKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_K)};
}

QString KeysText(const QList<QKeySequence>& keys) {
  QStringList texts;
  for (const QKeySequence& key : keys) {
    QString text = key.toString(QKeySequence::PortableText);
    // PortableText names the main key "Return" and the keypad's "Enter". After the replacement,
    // Ctrl+Return and Ctrl+Enter both read "Ctrl+Enter", and the duplicate is dropped, so MakeKeys
    // reads "Ctrl+Enter, F5".
    text.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
    if (!texts.contains(text)) texts.append(text);
  }
  return texts.join(QStringLiteral(", "));
}

void GiveKeys(QAbstractButton& button, const QList<QKeySequence>& keys) {
  // The shortcut is the button's child and goes with it; a QShortcut's default context is the
  // whole window.
  auto* shortcut = new QShortcut(&button);
  shortcut->setKeys(keys);
  QObject::connect(shortcut, &QShortcut::activated, &button, &QAbstractButton::click);
  // The button's current hint is read and wrapped, so it must already be set before this call.
  button.setToolTip(ShownText(TextId::kHintWithKeys,
                              {button.toolTip().toStdString(), KeysText(keys).toStdString()}));
}

void LeaveCommandKeysToTheWindow(QWidget& field) {
  // The filter is a child of the field and goes with it.
  field.installEventFilter(new CommandKeysFilter(&field));
}

}  // namespace dc::shell
