// A settings file that is not what it should be: a FIFO, a link to a device, a file too
// large. The window must start with the defaults and leave such a file alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <future>

#include "limited_child.h"
#include "shell/settings.h"

namespace dc::shell {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMebibyte = 1024 * 1024;  // the largest file the README promises to read

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  fs::path Path() const { return dir_.filePath(QStringLiteral("decimal-cards.INI")).toStdString(); }
  QString QPath() const { return QString::fromStdString(Path().string()); }

  QTemporaryDir dir_;
};

TEST_F(SettingsFile, AFifoDoesNotStopTheStartAndIsLeftAlone) {
  ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
  auto loaded = std::async(std::launch::async, [&] { return LoadSettings(QPath()); });
  if (loaded.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the waiting read end, so that the test can report rather than hang.
    std::ofstream(Path()).close();
    FAIL() << "reading the settings waits on the FIFO";
  }
  EXPECT_EQ(loaded.get(), Settings{});
  auto saved = std::async(std::launch::async, [&] { SaveSettings(QPath(), Settings{2, 3, 4, 2}); });
  if (saved.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    std::ofstream(Path()).close();
    FAIL() << "writing the settings waits on the FIFO";
  }
  EXPECT_EQ(fs::status(Path()).type(), fs::file_type::fifo);
}

TEST_F(SettingsFile, ALinkToADeviceReadsAsTheDefaultsAndIsLeftAlone) {
  if (!test::kCanLimitMemory) {
    GTEST_SKIP() << "needs a memory limit, which the address sanitizer does not allow";
  }
  for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) {
    fs::remove(Path());
    fs::create_symlink(device, Path());
    const std::string ended = test::RunLimited(
        [&] {
          if (!(LoadSettings(QPath()) == Settings{})) return false;
          SaveSettings(QPath(), Settings{2, 3, 4, 2});
          return true;
        },
        256 * kMebibyte, 20);
    EXPECT_EQ(ended, "done") << device;
    EXPECT_EQ(fs::read_symlink(Path()), device);
  }
}

TEST_F(SettingsFile, AFileOverOneMebibyteIsNeitherReadNorWritten) {
  const std::string values = "[TypPrimer]\nTPrimer=5\n";
  struct Case {
    size_t size;
    int action_read;
    bool rewritten;
  };
  const Case cases[] = {{kMebibyte, 5, true}, {kMebibyte + 1, 1, false}};
  for (const auto& c : cases) {
    const std::string old_bytes = values + std::string(c.size - values.size(), '\n');
    WriteBytes(Path(), old_bytes);
    EXPECT_EQ(LoadSettings(QPath()).ActionType, c.action_read) << c.size;
    SaveSettings(QPath(), Settings{2, 3, 4, 2});
    EXPECT_EQ(ReadBytes(Path()) != old_bytes, c.rewritten) << c.size;
  }
}

// Memory in proportion to the file: a file near the largest read, in blank lines or in keys,
// is read and written within a few times its size (with room left for the values written).
TEST_F(SettingsFile, ALargeFileIsReadAndWrittenInLittleMemory) {
  if (!test::kCanLimitMemory) {
    GTEST_SKIP() << "needs a memory limit, which the address sanitizer does not allow";
  }
  std::string keys = "[Window]\n";
  while (keys.size() + 4096 < kMebibyte) keys += "k" + std::to_string(keys.size() % 1000) + "=1\n";
  const std::pair<const char*, std::string> texts[] = {
      {"blank lines", "[TypPrimer]\nTPrimer=5\n" + std::string(kMebibyte - 4096, '\n')},
      {"keys", keys},
  };
  for (const auto& [what, text] : texts) {
    WriteBytes(Path(), text);
    const std::string ended = test::RunLimited(
        [&] {
          const Settings read = LoadSettings(QPath());
          SaveSettings(QPath(), Settings{2, 3, 4, 2});
          return read.ActionType == (text == keys ? 1 : 5);
        },
        64 * kMebibyte, 60);
    EXPECT_EQ(ended, "done") << what;
    EXPECT_EQ(LoadSettings(QPath()), (Settings{2, 3, 4, 2})) << what;
  }
}

}  // namespace
}  // namespace dc::shell
