// What the command line says about bad input and where it saves: every line printable on a
// terminal, and each reason the one that applies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "cli/cli_app.h"
#include "cli_runner.h"

namespace dc::cli {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> RunArgs(const std::vector<std::string>& more) {
  std::vector<std::string> args = {"--set", "1", "--level", "1", "--from", "1", "--to", "1"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The controls of bidirectional text in UTF-8: ALM (U+061C), LRM and RLM (U+200E, U+200F),
// the embeddings and overrides (U+202A..U+202E) and the isolates (U+2066..U+2069).
const std::vector<std::string> kBidiControls = {
    "\xd8\x9c",     "\xe2\x80\x8e", "\xe2\x80\x8f", "\xe2\x80\xaa", "\xe2\x80\xab", "\xe2\x80\xac",
    "\xe2\x80\xad", "\xe2\x80\xae", "\xe2\x81\xa6", "\xe2\x81\xa7", "\xe2\x81\xa8", "\xe2\x81\xa9"};

// True when the text holds a byte a terminal takes as a control: C0 (but the final line end),
// DEL, or C1, either as a byte of its own or UTF-8 encoded (0xC2 0x80..0x9F); or a control of
// bidirectional text, which turns the rest of a line around.
bool HasControlBytes(const std::string& text) {
  for (const std::string& control : kBidiControls) {
    if (text.find(control) != std::string::npos) return true;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto before = i == 0 ? 0 : static_cast<unsigned char>(text[i - 1]);
    if (byte == '\n' && i + 1 == text.size()) continue;
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte >= 0x80 && byte <= 0x9F && (before < 0x80 || before == 0xC2)) return true;
  }
  return false;
}

TEST(CliMessages, ControlBytesInAnArgumentAreShownEscaped) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* shown;
  };
  const Case cases[] = {
      {"terminal title (OSC ... BEL) in an unknown option", RunArgs({"--colour\x1b]0;owned\x07"}),
       "--colour\\x1b]0;owned\\x07"},
      {"clear screen (ESC [2J) as a format", RunArgs({"--format", "\x1b[2Jrtf"}), "\\x1b[2Jrtf"},
      {"a line end in a seed", RunArgs({"--seed", "1\n2"}), "1\\x0a2"},
      {"a carriage return in a card number",
       {"--set", "1", "--level", "1", "--from", "1\rX", "--to", "2"},
       "1\\x0dX"},
      {"DEL", RunArgs({"--format", "a\x7f"}), "a\\x7f"},
      {"8-bit CSI, not UTF-8",
       RunArgs({"--format",
                "\x9b"
                "31m"}),
       "\\x9b31m"},
      {"C1 CSI as UTF-8",
       RunArgs({"--format",
                "\xc2\x9b"
                "31m"}),
       "\\xc2\\x9b31m"},
      {"the first of C1, alone and as UTF-8",
       RunArgs({"--format",
                "a\x80"
                "b\xc2\x80"
                "c"}),
       "a\\x80b\\xc2\\x80c"},
      {"the last of C1, alone and as UTF-8",
       RunArgs({"--format",
                "a\x9f"
                "b\xc2\x9f"
                "c"}),
       "a\\x9fb\\xc2\\x9fc"},
      {"just past C1 stays",
       RunArgs({"--format",
                "a\xc2\xa0"
                "b"}),
       "a\xc2\xa0"
       "b"},
      {"Cyrillic stays as it is", RunArgs({"--format", "пдф"}), "«пдф»"},
      {"right-to-left override",
       RunArgs({"--format",
                "a\xe2\x80\xae"
                "ftr"}),
       "a\\xe2\\x80\\xaeftr"},
      {"the first embedding",
       RunArgs({"--format",
                "a\xe2\x80\xaa"
                "b"}),
       "a\\xe2\\x80\\xaab"},
      {"the first isolate",
       RunArgs({"--format",
                "a\xe2\x81\xa6"
                "b"}),
       "a\\xe2\\x81\\xa6b"},
      {"the last isolate",
       RunArgs({"--format",
                "a\xe2\x81\xa9"
                "b"}),
       "a\\xe2\\x81\\xa9b"},
      {"left-to-right and right-to-left marks",
       RunArgs({"--format",
                "a\xe2\x80\x8e\xe2\x80\x8f"
                "b"}),
       "a\\xe2\\x80\\x8e\\xe2\\x80\\x8fb"},
      {"Arabic letter mark",
       RunArgs({"--format",
                "a\xd8\x9c"
                "b"}),
       "a\\xd8\\x9cb"},
      {"just past the overrides stays",
       RunArgs({"--format",
                "a\xe2\x80\xaf"
                "b"}),
       "a\xe2\x80\xaf"
       "b"},
      {"just past the isolates stays",
       RunArgs({"--format",
                "a\xe2\x81\xaa"
                "b"}),
       "a\xe2\x81\xaa"
       "b"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunTool(c.args);
    EXPECT_EQ(result.status, kExitUsage) << c.what;
    EXPECT_TRUE(IsOneErrorLine(result.err)) << c.what << ": " << result.err;
    EXPECT_FALSE(HasControlBytes(result.err)) << c.what << ": " << result.err;
    EXPECT_NE(result.err.find(c.shown), std::string::npos) << c.what << ": " << result.err;
  }
}

TEST(CliMessages, AnOutputFolderThatCannotBeUsedIsToldWhy) {
  TempFolder folder;
  WriteFile(folder.path() / "notes.txt", "a file");
  const std::string long_name(300, 'n');
  struct Case {
    const char* what;
    std::string out;
    const char* reason;
  };
  const Case cases[] = {
      {"a file", folder / "notes.txt", "Это файл, а не папка."},
      {"a name too long", folder / long_name, "Слишком длинное имя файла или путь."},
      {"under a file", folder / "notes.txt/cards", "Часть пути — не папка, а файл."},
  };
  for (const auto& c : cases) {
    const CliResult result = RunTool(RunArgs({"--format", "rtf", "--out", c.out}));
    EXPECT_EQ(result.status, kExitUsage) << c.what;
    EXPECT_EQ(result.err, "decimal-cards-cli: Не удалось сохранить файлы в папку \"" + c.out +
                              "\". " + c.reason + "\n")
        << c.what;
  }
  EXPECT_EQ(Snapshot(folder.path()), (FolderSnapshot{{"notes.txt", "a file"}}));
}

// A folder whose name holds a right-to-left override is listed with the override escaped: shown
// raw, it would turn the rest of the line around, so that the name of a file reads as another's
// ("урок_ответы.rtf" ending in "ftr.").
TEST(CliMessages, BidirectionalControlsInTheOutputFolderAreShownEscaped) {
  TempFolder folder;
  for (const std::string& control : kBidiControls) {
    SCOPED_TRACE(control);
    const fs::path out = folder.path() / ("5Б" + control + "класс");
    std::string shown = folder / "5Б";
    for (const char byte : control) {
      static constexpr char kHex[] = "0123456789abcdef";
      const auto value = static_cast<unsigned char>(byte);
      shown += std::string("\\x") + kHex[value >> 4] + kHex[value & 0xF];
    }
    shown += "класс";
    const CliResult saved = RunTool(RunArgs({"--format", "rtf", "--out", out.string()}));
    ASSERT_EQ(saved.status, kExitOk) << saved.err;
    EXPECT_EQ(saved.out,
              shown + "/СДД_1-1_простой_примеры.rtf\n" + shown + "/СДД_1-1_простой_ответы.rtf\n");
    std::istringstream lines(saved.out);
    for (std::string line; std::getline(lines, line);) EXPECT_FALSE(HasControlBytes(line)) << line;
  }
}

// A folder name with a line end or an escape in it is listed on one line, escaped as the error
// lines escape it, and so is it in an error line.
TEST(CliMessages, ControlBytesInTheOutputFolderAreShownEscaped) {
  TempFolder folder;
  const fs::path out = folder.path() / "5\n\x1b[2JБ";
  const std::string shown = (folder.path() / "5\\x0a\\x1b[2JБ").string();
  const CliResult saved = RunTool(RunArgs({"--format", "rtf", "--out", out.string()}));
  ASSERT_EQ(saved.status, kExitOk) << saved.err;
  EXPECT_EQ(saved.out,
            shown + "/СДД_1-1_простой_примеры.rtf\n" + shown + "/СДД_1-1_простой_ответы.rtf\n");
  EXPECT_TRUE(fs::is_regular_file(out / "СДД_1-1_простой_ответы.rtf"));

  fs::remove(out / "СДД_1-1_простой_ответы.rtf");
  fs::create_directory(out / "СДД_1-1_простой_ответы.rtf");
  const CliResult failed = RunTool(RunArgs({"--format", "rtf", "--out", out.string()}));
  EXPECT_EQ(failed.status, kExitRunFailed);
  EXPECT_EQ(failed.err, "decimal-cards-cli: Не удалось записать файл \"" + shown +
                            "/СДД_1-1_простой_ответы.rtf\". Это имя уже носит папка.\n");
}

// Every change of the folder's entries from the moment it is watched, as inotify reports them.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(),
                                        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FolderWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool watching() const { return fd_ >= 0; }
  // The names created, removed or renamed since, in order.
  std::vector<std::string> Changes() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        names.emplace_back(event->len > 0 ? event->name : "");
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

 private:
  int fd_ = -1;
};

// The check of --out makes no file, not even for a moment, so that a run killed at any time
// leaves nothing there; and a run that is refused or saves nothing makes no folder either.
TEST(CliMessages, CheckingTheOutputFolderMakesNothing) {
  TempFolder folder;
  FolderWatch watch(folder.path());
  if (!watch.watching()) GTEST_SKIP() << "no inotify to watch the folder";
  const std::string missing = (folder.path() / "урок" / "5Б").string();
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
  };
  std::vector<Case> cases = {
      {"a run that saves no files", RunArgs({"--out", folder.path().string()}), kExitOk},
      {"a run that saves no files, a missing folder", RunArgs({"--out", missing}), kExitUsage},
      {"a run refused after the check",
       RunArgs({"--format", "rtf", "--seed", "x", "--out", folder.path().string()}), kExitUsage},
  };
  if (DC_BUILD_GUI) {
    // A count of cards that does not fit its type size is refused once the cards are made.
    cases.push_back(
        {"sheets that do not fit, a missing folder",
         RunArgs({"--format", "pdf", "--per-page", "8", "--font-size", "16", "--out", missing}),
         kExitUsage});
  }
  for (const Case& c : cases) {
    const CliResult result = RunProgramWithoutDisplay(c.args);
    EXPECT_EQ(result.status, c.status) << c.what << ": " << result.err;
    EXPECT_EQ(watch.Changes(), std::vector<std::string>{}) << c.what;
  }
  EXPECT_EQ(folder.FileCount(), 0u);
}

TEST(CliMessages, AMissingOutputFolderIsCreatedWithItsParents) {
  TempFolder folder;
  const fs::path cards = folder.path() / "2024" / "5Б";
  const CliResult result = RunTool(RunArgs({"--format", "rtf", "--out", cards.string()}));
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_TRUE(fs::is_regular_file(cards / "СДД_1-1_простой_примеры.rtf"));
  EXPECT_TRUE(fs::is_regular_file(cards / "СДД_1-1_простой_ответы.rtf"));
}

// A reader that stops early (`| head -1`) ends the program as it ends any Unix tool: by
// SIGPIPE, status 141 in the shell, with nothing on standard error.
TEST(CliMessages, AReaderThatStopsEarlyEndsTheProgramBySigpipe) {
  int out[2], err[2];
  ASSERT_EQ(::pipe(out), 0);
  ASSERT_EQ(::pipe(err), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(err[0]);
    ::signal(SIGPIPE, SIG_DFL);  // as a shell starts it
    ::execl(DC_CLI_PROGRAM, DC_CLI_PROGRAM, "--set", "7", "--level", "3", "--from", "1", "--to",
            "1000", "--seed", "1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  std::string first_line;
  char c;
  while (::read(out[0], &c, 1) == 1 && c != '\n') first_line += c;
  ::close(out[0]);  // as head does after its line
  std::string errors;
  char buffer[256];
  for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, n);
  ::close(err[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_FALSE(first_line.empty());
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << ": " << errors;
  EXPECT_EQ(WTERMSIG(status), SIGPIPE);
  EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace dc::cli
