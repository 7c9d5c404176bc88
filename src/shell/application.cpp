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
}

}  // namespace dc::shell
