// The reason a save failed, as the window shows it: in Russian, whatever the system says.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/documents/document.h"
#include "shell/saving.h"
#include "support/small_disk.h"

namespace dc::shell {
namespace {

using ::dc::test::Fill;
using ::dc::test::Mount;

TEST(SaveErrors, EveryReasonIsInRussian) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path();
  Document document;
  // Two hundred lines give the file enough bytes that the full-disk case has something to fail on.
  for (int i = 0; i < 200; ++i) document.AppendLine("Вариант 1   1) 0,5 + 0,25 =");

  // One mount is shared by the cases that need it; it is reset after every case, run or skipped,
  // so no case inherits another's.
  std::unique_ptr<Mount> mount;
  struct Case {
    const char* what;
    QString path;
    std::function<bool()> prepare;  // false: not possible here
    // The reason shown: the program's own text, or where Qt's Russian catalogue has one, that.
    std::vector<QString> reasons;
  };
  // 300 characters exceed the 255-byte limit that common Linux file systems set on a single name.
  const QString long_name = QString(300, QLatin1Char('n')) + QStringLiteral(".rtf");
  const Case cases[] = {
      {"the name is taken by a folder",
       root + QStringLiteral("/карточки.rtf"),
       [&] { return QDir(root).mkdir(QStringLiteral("карточки.rtf")); },
       {QStringLiteral("Это имя уже носит папка."),
        QStringLiteral("Имя файла ссылается на каталог")}},
      {"a name too long",
       root + QStringLiteral("/") + long_name,
       [] { return true; },
       {QStringLiteral("Слишком длинное имя файла или путь.")}},
      {"a missing folder",
       root + QStringLiteral("/нет/карточки.rtf"),
       [] { return true; },
       {QStringLiteral("Нет такой папки или файла."),
        QStringLiteral("Файл или каталог не существует")}},
      {"a file in the path",
       root + QStringLiteral("/заметки.txt/карточки.rtf"),
       [&] {
         QFile file(root + QStringLiteral("/заметки.txt"));
         return file.open(QIODevice::WriteOnly);
       },
       {QStringLiteral("Часть пути — не папка, а файл.")}},
      {"a read-only disk",
       root + QStringLiteral("/ro/карточки.rtf"),
       [&] {
         // MS_RDONLY mounts the new file system read-only, so creating the file there must fail.
         mount = std::make_unique<Mount>((root + QStringLiteral("/ro")).toStdString(), MS_RDONLY,
                                         "size=1m");
         return mount->mounted();
       },
       {QStringLiteral("Диск доступен только для чтения.")}},
      {"a full disk",
       root + QStringLiteral("/full/карточки.rtf"),
       [&] {
         mount =
             std::make_unique<Mount>((root + QStringLiteral("/full")).toStdString(), 0, "size=64k");
         if (!mount->mounted()) return false;
         // Filling the small disk leaves no room for the document's bytes.
         Fill((root + QStringLiteral("/full")).toStdString());
         return true;
       },
       {QStringLiteral("На диске не осталось места."),
        QStringLiteral("Нет свободного места на устройстве")}},
  };
  std::string not_possible;
  for (const auto& c : cases) {
    // A case that cannot be prepared, such as a mount without root, is noted and skipped, and the
    // others still run.
    if (!c.prepare()) {
      not_possible += std::string(not_possible.empty() ? "" : ", ") + c.what;
      mount.reset();
      continue;
    }
    QString error;
    EXPECT_FALSE(WriteRtfFiles({{c.path, &document}}, &error)) << c.what;
    // The error is a fixed first line naming the path, then the reason; the reason is compared on
    // its own.
    const QString head = QStringLiteral("Не удалось записать файл \"%1\".\n").arg(c.path);
    ASSERT_TRUE(error.startsWith(head)) << c.what << ": " << error.toStdString();
    const QString reason = error.mid(head.size());
    // The reason must match one of the listed texts exactly, either the program's own or the one
    // from Qt's Russian catalogue.
    EXPECT_NE(std::find(c.reasons.begin(), c.reasons.end(), reason), c.reasons.end())
        << c.what << ": " << reason.toStdString();
    mount.reset();
  }
  // The skip is reported only after all the possible cases have run, so their failures still show.
  if (!not_possible.empty())
    GTEST_SKIP() << "not possible here (mounting needs root): " << not_possible;
}

}  // namespace
}  // namespace dc::shell
