// The window program ended by a signal, as a session logout or `kill` ends it.
#include <signal.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

// The window program of this build tree.
QString WindowProgram() {
  return QStringLiteral(DC_WINDOW_PROGRAM);
}

// Whether the process has a handler of its own for the signal (the SigCgt mask of
// /proc/<pid>/status).
bool CatchesSignal(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    const quint64 caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
    return (caught >> (signal - 1)) & 1;
  }
  return false;
}

TEST(Termination, SignalClosesTheWindowAndKeepsTheChoices) {
  ASSERT_TRUE(QFile::exists(WindowProgram())) << WindowProgram().toStdString();
  const struct {
    int signal;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString settings = config.filePath(QStringLiteral("decimal-cards.INI"));
    {
      QFile file(settings);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // Written back at close as plain decimal numbers, with the missing sections added; the
      // window's size kept beside them, in its own section.
      file.write(
          "[TypPrimer]\nTPrimer=$4\n[EndNumber]\nENumber=0x0C\n[WindowSize]\nWidth=700\n"
          "Height=560\n");
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(environment);
    program.start(WindowProgram(), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The signal goes once the program listens for it, or once it has had time enough to.
    QDeadlineTimer deadline(15000);
    while (!CatchesSignal(program.processId(), c.signal) && !deadline.hasExpired()) {
      QThread::msleep(10);
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), c.signal), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("[TypPrimer]\nTPrimer=4\n[EndNumber]\nENumber=12\n[WindowSize]\n"
                             "Width=700\nHeight=560\nMaximized=0\n[BegNumber]\nBNumber=1\n"
                             "[TypNumber]\nTNumber=1\n"));
  }
}

}  // namespace
}  // namespace dc::shell::test
