#include "shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dc::shell {

void SetUpApplication(QApplication& application) {
  // The window speaks Russian, so do the standard dialogs, buttons and menus, whatever
  // language the system runs in. Without the catalogue they stay in English.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }

  // No display name: the window system would add it to every title, the caption's own
  // included, and the dialogs' titles would no longer read as they are written.
  QApplication::setDesktopFileName(QStringLiteral("decimal-cards"));
  // Outside a desktop session no icon theme is set; the save and print icons then come from
  // the theme GTK installs everywhere.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor")) {
    QIcon::setThemeName(QStringLiteral("Adwaita"));
  }
  // An installed program takes its icon from the theme, as the menu does; the copy compiled in
  // serves when it runs from the build tree.
  QIcon own_icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    own_icon.addFile(QStringLiteral(":/icons/%1x%1/apps/decimal-cards.png").arg(size));
  }
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("decimal-cards"), own_icon));
}

}  // namespace dc::shell
