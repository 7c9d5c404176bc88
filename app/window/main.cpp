#include <QApplication>

#include "shell/application.h"
#include "shell/prim.h"
#include "shell/settings.h"
#include "shell/termination_signals.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dc::shell::SetUpApplication(application);
  dc::shell::TForm1 form(dc::shell::SettingsFilePath());
  // Ended by the system or from a terminal, the window closes as if the user closed it, so
  // the choices are kept; the event loops of any open dialogs end with it.
  const dc::shell::TerminationSignals termination([&form] {
    form.close();
    QApplication::quit();
  });
  form.show();
  return QApplication::exec();
}
