#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

namespace dc::shell {

// The keys of the window's commands. They work in any keyboard layout: the letters are Latin
// ones, which Qt also finds under a Cyrillic layout, unlike the Alt+letter of a button's
// underlined Cyrillic letter.
QList<QKeySequence> MakeKeys();    // "Сформировать": Ctrl+Enter, F5
QList<QKeySequence> SaveKeys();    // "Сохранить": Ctrl+S
QList<QKeySequence> MoodleKeys();  // "Для Moodle…": Ctrl+M
QList<QKeySequence> PrintKeys();   // "Печать": Ctrl+P
QList<QKeySequence> SheetsKeys();  // "Листы для нарезки": Ctrl+L
QList<QKeySequence> KeyKeys();     // "По ключу…": Ctrl+K

// "Ctrl+Enter, F5": the keys as the keyboard labels them (the Return key reads "Enter").
QString KeysText(const QList<QKeySequence>& keys);

// Lets the keys press the button anywhere in its window, while it is enabled, and names them in
// its hint after the hint's own text.
void GiveKeys(QAbstractButton& button, const QList<QKeySequence>& keys);

// Leaves the commands' keys to the window while the text field has the focus: a line edit takes
// Ctrl+K for "delete to the end of the line", which in a field of card numbers is no loss.
void LeaveCommandKeysToTheWindow(QWidget& field);

}  // namespace dc::shell
