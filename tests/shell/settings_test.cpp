/*
 * Tests the settings layer in two levels: ReadSettings and WriteSettings turn INI text into a
 * Settings value and back, and LoadSettings and SaveSettings wrap them with reading and writing a
 * real file in a temporary folder. Reading takes each of the four values from its own section and
 * key, falling back to the default where a value is missing or is not an integer. Writing edits
 * the old text rather than replacing it, so other sections, keys, line ends and a leading
 * byte-order mark survive.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dc::shell {
namespace {

// One row of the integer table: the text and the value expected, nullopt where the text must be
// refused.
struct IntegerCase {
  const char* text;
  std::optional<int32_t> value;
};

TEST(ProfileInteger, ReadsDecimalAndHexadecimalAndRejectsTheRest) {
  // A sign may stand before the hexadecimal prefix ("-$10" is -16). Hexadecimal text takes all 32
  // bits, so "$FFFFFFFF" wraps to -1, while "$100000000" needs 33 bits and is refused. Decimal has
  // no such wrap: "2147483648", one past the int32 maximum, is refused.
  const IntegerCase cases[] = {
      {"3", 3},
      {"  7", 7},
      {"-2", -2},
      {"+5", 5},
      {"0", 0},
      {"$3", 3},
      {"x3", 3},
      {"X1F", 31},
      {"0x3", 3},
      {"0XfF", 255},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"$100000000", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"3 4", std::nullopt},
      {"1.5", std::nullopt},
      {"$G", std::nullopt},
  };
  for (const auto& c : cases) {
    // The text is streamed into the failure message so that a failing row names itself.
    EXPECT_EQ(ParseProfileInteger(c.text), c.value) << "text \"" << c.text << "\"";
  }
}

TEST(ProfileFile, ReadsEachValueFromItsOwnSectionWithDefaultOne) {
  // Section and key names here differ in case from those the reader looks for, and the value is
  // padded with blanks and ends in CRLF, yet "$3" must still be read.
  const std::string ini =
      "; written by hand\r\n"
      "[typprimer]\r\n"
      "  TPRIMER =  $3  \r\n"
      "[BegNumber]\r\n"
      "BNumber=12abc\r\n"
      "[EndNumber]\r\n"
      "Other=4\r\n"
      "[TypNumber]\r\n"
      "TNumber=5\r\n"
      "[TypNumber]\r\n"
      "TNumber=2\r\n";
  const Settings settings = ReadSettings(ini);
  EXPECT_EQ(settings.ActionType, 3);
  EXPECT_EQ(settings.BegNumber, 1);  // not an integer
  EXPECT_EQ(settings.EndNumber, 1);  // key missing
  // Only the first [TypNumber] section is used, so the second one's value of 2 is ignored. The 5
  // comes through unchecked.
  EXPECT_EQ(settings.Level, 5);      // the first section of a name counts; no range test
  EXPECT_EQ(ReadSettings(""), Settings{});
  // An unparsable or empty value falls back to the default of 1, just as a missing key does.
  EXPECT_EQ(ReadSettings("[TypPrimer]\nTPrimer=abc\n").ActionType, 1);
  EXPECT_EQ(ReadSettings("[TypPrimer]\nTPrimer=\n").ActionType, 1);
}

TEST(ProfileFile, NewFileHoldsTheFourSectionsInOrder) {
  // The braces give ActionType, BegNumber, EndNumber and Level in that order, so {3, 1, 25, 2}
  // becomes TPrimer=3, BNumber=1, ENumber=25 and TNumber=2. A new file gets LF line ends.
  EXPECT_EQ(WriteSettings("", Settings{3, 1, 25, 2}),
            "[TypPrimer]\nTPrimer=3\n[BegNumber]\nBNumber=1\n[EndNumber]\nENumber=25\n"
            "[TypNumber]\nTNumber=2\n");
}

TEST(ProfileFile, ExistingFileKeepsItsOrderAndOtherContent) {
  const std::string old_text =
      "[TypNumber]\r\n"
      "tnumber=1\r\n"
      "\r\n"
      "[Window]\r\n"
      "Left=10\r\n"
      "[EndNumber]\r\n"
      "Note=kept\r\n"
      "\r\n"
      "[TypPrimer]\r\n"
      "TPrimer=1\r\n";
  // A key already present is rewritten in place with its own spelling ("tnumber"). A key missing
  // from an existing section is added at that section's end, before its blank line. Absent
  // sections go at the end of the file in the fixed order, and every new line follows the file's
  // CRLF.
  EXPECT_EQ(WriteSettings(old_text, Settings{7, 10, 3, 3}),
            "[TypNumber]\r\n"
            "tnumber=3\r\n"
            "\r\n"
            "[Window]\r\n"
            "Left=10\r\n"
            "[EndNumber]\r\n"
            "Note=kept\r\n"
            "ENumber=3\r\n"
            "\r\n"
            "[TypPrimer]\r\n"
            "TPrimer=7\r\n"
            "[BegNumber]\r\n"
            "BNumber=10\r\n");
}

// A file saved by a Windows editor starts with a UTF-8 byte-order mark: its first section is
// read, and the mark stays where it was when the values are written back.
TEST(ProfileFile, ByteOrderMarkIsSkippedOnReadingAndKeptOnWriting) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string old_text = bom + "[TypPrimer]\r\nTPrimer=3\r\n[EndNumber]\r\nENumber=9\r\n";
  // BegNumber and TypNumber are absent from the text, so both read as 1.
  EXPECT_EQ(ReadSettings(old_text), (Settings{3, 1, 9, 1}));
  EXPECT_EQ(WriteSettings(old_text, Settings{5, 2, 7, 2}),
            bom +
                "[TypPrimer]\r\nTPrimer=5\r\n[EndNumber]\r\nENumber=7\r\n[BegNumber]\r\n"
                "BNumber=2\r\n[TypNumber]\r\nTNumber=2\r\n");
  // Only a mark at the very start is one.
  EXPECT_EQ(ReadSettings("[BegNumber]\nBNumber=4\n" + bom + "[TypPrimer]\nTPrimer=3\n").ActionType,
            1);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("decimal-cards.INI"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(old_text));
  file.close();
  EXPECT_EQ(LoadSettings(path).ActionType, 3);
  SaveSettings(path, Settings{6, 1, 1, 3});
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(written.startsWith(QByteArray::fromStdString(bom + "[TypPrimer]\r\nTPrimer=6\r\n")));
  // A single [TypPrimer] shows that the section behind the mark was recognised and updated, not
  // added a second time.
  EXPECT_EQ(written.count("[TypPrimer]"), 1);
}

TEST(ProfileFile, SavesAndLoadsThroughTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("config/decimal-cards.INI"));
  // Neither the file nor its config folder exists yet; the load gives the defaults, and the save
  // must create the folder.
  EXPECT_EQ(LoadSettings(path), Settings{});
  SaveSettings(path, Settings{5, 10, 3, 3});
  EXPECT_EQ(LoadSettings(path), (Settings{5, 10, 3, 3}));
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("config"))).entryList(QDir::Files),
            QStringList{QStringLiteral("decimal-cards.INI")});  // no temporary file left over
}

TEST(ProfileFile, UnwritablePlaceIsIgnoredSilently) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile blocker(dir.filePath(QStringLiteral("plain-file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A plain file stands where the folder should be, so the save cannot succeed, and the test
  // checks only that no settings file appears.
  const QString path = dir.filePath(QStringLiteral("plain-file/decimal-cards.INI"));
  SaveSettings(path, Settings{2, 2, 2, 2});
  EXPECT_FALSE(QFile::exists(path));
}

TEST(ProfileFile, LivesInTheConfigurationFolderUnderTheProgramName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  // The file name follows the program's name, which for this test binary is shell_tests.
  EXPECT_EQ(SettingsFilePath(), dir.filePath(QStringLiteral("shell_tests.INI")));
  qputenv("XDG_CONFIG_HOME", old);
}

}  // namespace
}  // namespace dc::shell
