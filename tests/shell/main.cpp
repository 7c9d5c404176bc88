#include <gtest/gtest.h>

#include <QApplication>

#include "shell/application.h"

// The window tests need one application object for the whole run, set up as the program
// sets up its own.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  dc::shell::SetUpApplication(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
