// The save dialogs open in the folder used last, also after the program was closed and
// started again.
#include "shell/recent_folder.h"

#include <QDir>
#include <QFileDialog>

#include "modal_answers.h"
#include "shell/settings.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using RecentFolderFile = ShellTest;

TEST(RecentFolderText, KeepsTheFolderInASectionOfItsOwnBesideTheOtherSettings) {
  const std::string before = "[TypPrimer]\r\nTPrimer=5\r\n";
  const std::string after = WriteRecentFolder(before, QStringLiteral("/home/учитель/Уроки 7"));
  EXPECT_EQ(after, "[TypPrimer]\r\nTPrimer=5\r\n[RecentFolder]\r\nPath=/home/учитель/Уроки 7\r\n");
  EXPECT_EQ(ReadRecentFolder(after), QStringLiteral("/home/учитель/Уроки 7"));
  EXPECT_EQ(ReadSettings(after).ActionType, 5);
  EXPECT_EQ(ReadRecentFolder(before), QString());
  // A second folder replaces the first.
  EXPECT_EQ(ReadRecentFolder(WriteRecentFolder(after, QStringLiteral("/tmp"))),
            QStringLiteral("/tmp"));
}

TEST_F(RecentFolderFile, AFolderThatIsGoneOrCannotBeKeptIsNotProposed) {
  const QString gone = Path(QStringLiteral("gone"));
  ASSERT_TRUE(QDir().mkpath(gone));
  RememberFolder(SettingsPath(), gone + QStringLiteral("/cards.rtf"));
  EXPECT_EQ(RecentFolder(SettingsPath()), gone);
  ASSERT_TRUE(QDir(gone).removeRecursively());
  EXPECT_EQ(RecentFolder(SettingsPath()), QString());

  const QString odd = Path(QStringLiteral("two\nlines"));
  ASSERT_TRUE(QDir().mkpath(odd));
  RememberFolder(SettingsPath(), odd + QStringLiteral("/cards.rtf"));
  EXPECT_FALSE(ReadFile(SettingsPath()).contains("lines"));
}

// The teacher saves into a folder of lessons, closes the program, starts it again and saves
// once more: the dialog opens in that folder.
TEST_F(RecentFolderFile, SurvivesARestartInTheSettingsFile) {
  const QString lessons = Path(QStringLiteral("Уроки"));
  ASSERT_TRUE(QDir().mkpath(lessons));
  {
    auto form = OpenWindowWithStandardDialogs();
    Generate(*form, 3, 4);
    ModalAnswers user;
    user.Then([&](QDialog& dialog) {
          auto* files = qobject_cast<QFileDialog*>(&dialog);
          ASSERT_NE(files, nullptr);
          files->selectFile(lessons + QStringLiteral("/cards.rtf"));
          ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
        })
        .Then([&](QDialog& dialog) {
          // The second question of the same save opens there already.
          auto* files = qobject_cast<QFileDialog*>(&dialog);
          ASSERT_NE(files, nullptr);
          EXPECT_EQ(files->directory().absolutePath(), lessons);
          ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole);
        });
    form->BitBtn2Click();
    EXPECT_TRUE(user.AllGiven());
    EXPECT_TRUE(QFile::exists(lessons + QStringLiteral("/cards.rtf")));
    form->close();
  }
  const QByteArray settings = ReadFile(SettingsPath());
  EXPECT_TRUE(settings.contains("[RecentFolder]")) << settings.toStdString();
  EXPECT_TRUE(settings.contains(("Path=" + lessons).toUtf8())) << settings.toStdString();
  // The window's own values are written at close beside it.
  EXPECT_EQ(ReadSettings(settings.toStdString()).EndNumber, 4);

  auto form = OpenWindowWithStandardDialogs();
  Generate(*form, 1, 1);
  QString opened_in;
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
        opened_in = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole);
      })
      .Then([&](QDialog& dialog) { ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole); });
  form->BitBtn2Click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_EQ(opened_in, lessons);
}

}  // namespace
}  // namespace dc::shell::test
