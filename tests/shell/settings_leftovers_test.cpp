// What a write of the settings file leaves when the program is killed in the middle of it: the
// temporary file beside the settings file goes at the next start, and nothing else does.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <filesystem>

#include "shell/settings.h"
#include "shell_fixture.h"
#include "support/exfat_stick.h"
#include "support/killed_save.h"

namespace dc::shell::test {
namespace {

namespace fs = std::filesystem;
using SettingsLeftovers = ShellTest;

QStringList Entries(const QString& folder) {
  QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                               QDir::System | QDir::NoDotAndDotDot);
  entries.sort();
  return entries;
}

// Where the file system makes no unnamed temporary files (a FUSE mount such as a USB stick's
// exFAT, a network folder), Qt writes the new settings into a named file beside the old ones;
// killed then, it leaves that file. The next start removes it and reads the old settings.
TEST_F(SettingsLeftovers, ATemporaryFileOfAKilledWriteGoesAtTheNextStart) {
  ::dc::test::ExfatStick stick;
  if (!stick.mounted()) GTEST_SKIP() << "no exFAT image here: " << stick.reason();
  const QString folder = QString::fromStdString((stick.path() / "config").string());
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString settings = folder + QStringLiteral("/decimal-cards.INI");
  {
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TypPrimer]\nTPrimer=5\n");
  }
  ASSERT_TRUE(::dc::test::KilledInChild([&] {
    QSaveFile file(settings);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("[TypPrimer]\nTPrimer=6\n");
    file.flush();
    ::raise(SIGKILL);
  }));
  QStringList left = Entries(folder);
  ASSERT_EQ(left.size(), 2) << left.join(QStringLiteral(", ")).toStdString();
  ASSERT_TRUE(left[1].startsWith(QStringLiteral("decimal-cards.INI.")));

  TForm1 form(settings, &dialogs_);
  EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("decimal-cards.INI")});
  EXPECT_EQ(form.ActionType(), 5);
}

// Only the user's own regular files of that very form go: the settings file's name, a dot and
// six letters or digits. Other names of the kind, links, folders and another user's files stay.
TEST_F(SettingsLeftovers, NothingElseGoes) {
  WriteSettingsFile("[TypPrimer]\nTPrimer=5\n");
  const QString folder = QFileInfo(SettingsPath()).absolutePath();
  const QStringList kept = {
      QStringLiteral("decimal-cards.INI.bak"),     QStringLiteral("decimal-cards.INI.Ab3dE"),
      QStringLiteral("decimal-cards.INI.Ab3dE90"), QStringLiteral("decimal-cards.INI.Ab-dE9"),
      QStringLiteral("decimal-cards.INI.Link12"),  QStringLiteral("decimal-cards.INI.Folder"),
      QStringLiteral("decimal-cards.ini.Ab3dE9"),  QStringLiteral("other.INI.Ab3dE9")};
  for (const QString& name : kept) {
    const QString path = folder + QStringLiteral("/") + name;
    if (name.endsWith(QStringLiteral("Link12"))) {
      fs::create_symlink(SettingsPath().toStdString(), path.toStdString());
    } else if (name.endsWith(QStringLiteral("Folder"))) {
      ASSERT_TRUE(QDir(folder).mkdir(name));
    } else {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  QStringList expected = kept;
  expected.append(QStringLiteral("decimal-cards.INI"));
  if (::geteuid() == 0) {
    const QString others = folder + QStringLiteral("/decimal-cards.INI.Other1");
    QFile file(others);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 1234, 1234), 0);
    expected.append(QStringLiteral("decimal-cards.INI.Other1"));
  }
  expected.sort();
  {
    QFile leftover(folder + QStringLiteral("/decimal-cards.INI.Qt4xY2"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  }

  auto form = OpenWindow();
  EXPECT_EQ(Entries(folder), expected);
  EXPECT_EQ(form->ActionType(), 5);
}

}  // namespace
}  // namespace dc::shell::test
