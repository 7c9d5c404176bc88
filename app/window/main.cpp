#include <QApplication>

#include "shell/application.h"
#include "shell/prim.h"
#include "shell/settings.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dc::shell::SetUpApplication(application);
  dc::shell::TForm1 form(dc::shell::SettingsFilePath());
  form.show();
  return QApplication::exec();
}
