#pragma once

class QApplication;

namespace dc::shell {

// What the program sets up on its application object before the window opens: the Russian
// texts of Qt's own dialogs, menus and buttons, the names the desktop knows it by, and icons.
void SetUpApplication(QApplication& application);

}  // namespace dc::shell
