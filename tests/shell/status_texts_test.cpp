// What the status line says where the window tests cannot get: a run without a key, and a
// print to a real printer.
#include "shell/status_texts.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

TEST(StatusTexts, ARunWithoutAKeyIsDoneWithoutOne) {
  EXPECT_EQ(RunDoneText(1, 30, std::nullopt), QStringLiteral("Готово."));
}

TEST(StatusTexts, APrinterThatWritesNoFileIsNamedAsSent) {
  EXPECT_EQ(PrintDoneText(PrintOutcome{true, {}, {}}),
            QStringLiteral("Карточки и ответы отправлены на печать."));
}

}  // namespace
}  // namespace dc::shell::test
