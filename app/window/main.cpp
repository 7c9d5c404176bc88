#include <QApplication>
#include <QIcon>

#include "shell/prim.h"
#include "shell/settings.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Десятичные дроби"));
  QApplication::setDesktopFileName(QStringLiteral("decimal-cards"));
  // Outside a desktop session no icon theme is set; the save and print icons then come from
  // the theme GTK installs everywhere.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor")) {
    QIcon::setThemeName(QStringLiteral("Adwaita"));
  }
  dc::shell::TForm1 form(dc::shell::SettingsFilePath());
  form.show();
  return QApplication::exec();
}
