// What the status line says where the window tests cannot get: a run without a key, and a
// print to a real printer.
#include "shell/status_texts.h"

#include <gtest/gtest.h>

#include "core/session/run_session.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

TEST(StatusTexts, ARunWithoutAKeyIsDoneWithoutOne) {
  CardRun run;
  run.first = 1;
  run.last = 30;
  run.outcome = CardRunOutcome::kCompleted;
  EXPECT_EQ(RunDoneText(run), "Готово.");
}

TEST(StatusTexts, APrinterThatWritesNoFileIsNamedAsSent) {
  EXPECT_EQ(PrintDoneText(PrintOutcome{true, {}, {}}),
            QStringLiteral("Карточки и ответы отправлены на печать."));
}

}  // namespace
}  // namespace dc::shell::test
