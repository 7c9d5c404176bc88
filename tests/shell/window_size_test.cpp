// The window opens at a size a teacher can read the cards at, and at the size it was left at,
// maximised or not, after a restart.
#include "shell/window_size.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "shell/settings.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

const QSize kSmallest(608, 528);

TEST(WindowSizeText, KeptInASectionOfItsOwnBesideTheOtherSettings) {
  const std::string before = "[TypPrimer]\r\nTPrimer=5\r\n";
  const std::string after = WriteWindowSize(before, WindowSize{1000, 650, true});
  EXPECT_EQ(after,
            "[TypPrimer]\r\nTPrimer=5\r\n[WindowSize]\r\nWidth=1000\r\nHeight=650\r\n"
            "Maximized=1\r\n");
  EXPECT_EQ(ReadWindowSize(after), (WindowSize{1000, 650, true}));
  EXPECT_EQ(ReadSettings(after).ActionType, 5);
  EXPECT_EQ(ReadWindowSize(WriteWindowSize(after, WindowSize{700, 560, false})),
            (WindowSize{700, 560, false}));
}

TEST(WindowSizeText, ASizeThatCannotBeReadIsNone) {
  const struct {
    const char* ini;
    std::optional<WindowSize> size;
  } cases[] = {
      {"", std::nullopt},
      {"[WindowSize]\nWidth=900\n", std::nullopt},
      {"[WindowSize]\nWidth=abc\nHeight=600\n", std::nullopt},
      {"[WindowSize]\nWidth=0\nHeight=600\n", std::nullopt},
      {"[WindowSize]\nWidth=900\nHeight=-600\n", std::nullopt},
      {"[WindowSize]\nWidth=900\nHeight=600\n", WindowSize{900, 600, false}},
      {"[windowsize]\nwidth = 900\nheight=600\nmaximized=1\n", WindowSize{900, 600, true}},
      {"[WindowSize]\nWidth=900\nHeight=600\nMaximized=yes\n", WindowSize{900, 600, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadWindowSize(c.ini), c.size) << c.ini;
}

// The inside of the window within the free area of the screen less 16 × 40 for the frame,
// never below the smallest size the window takes.
TEST(WindowOpeningSize, FitsTheScreen) {
  const struct {
    const char* what;
    std::optional<WindowSize> kept;
    QRect available;
    QSize size;
  } cases[] = {
      {"1366 × 768, panel below", std::nullopt, QRect(0, 0, 1366, 728), QSize(1180, 660)},
      {"1366 × 768, bar above", std::nullopt, QRect(0, 27, 1366, 741), QSize(1180, 660)},
      {"1920 × 1080", std::nullopt, QRect(0, 0, 1920, 1040), QSize(1180, 660)},
      {"1024 × 600", std::nullopt, QRect(0, 0, 1024, 570), QSize(1008, 530)},
      {"800 × 600", std::nullopt, QRect(0, 0, 800, 560), QSize(784, 528)},
      {"kept", WindowSize{1000, 650, false}, QRect(0, 0, 1366, 728), QSize(1000, 650)},
      {"kept maximised", WindowSize{900, 600, true}, QRect(0, 0, 1366, 728), QSize(900, 600)},
      {"kept on a larger screen", WindowSize{1800, 1000, false}, QRect(0, 0, 1366, 728),
       QSize(1350, 688)},
      {"kept below the smallest", WindowSize{300, 200, false}, QRect(0, 0, 1366, 728),
       QSize(608, 528)},
      {"no screen", std::nullopt, QRect(), QSize(1180, 660)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpeningSize(c.kept, c.available, kSmallest), c.size) << c.what;
  }
}

// The screen lines the pane lays its text out in.
int ScreenLines(const QPlainTextEdit& pane) {
  int lines = 0;
  QTextDocument* document = pane.document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block);  // lays the block out
    lines += block.layout()->lineCount();
  }
  return lines;
}

using WindowSizeFile = ShellTest;

// At the size it opens at on a 1366 × 768 laptop, the window shows a whole card, and the
// answers of the simple level each on one line of the pane (at the old 608 × 532 they broke
// over three).
TEST_F(WindowSizeFile, TheOpeningSizeShowsAWholeCardAndUnbrokenAnswers) {
  auto form = OpenWindow();
  form->resize(OpeningSize(std::nullopt, QRect(0, 0, 1366, 728), kSmallest));
  form->show();
  // "Все действия", "простой", cards 1..20 of a fixed series: the longest answers of the level.
  form->MakeSeries(SeriesKey{7, 1, 1, 20, 4242});
  QApplication::processEvents();
  const int line = QFontMetrics(form->RichEdit1->font()).lineSpacing();
  EXPECT_GE(form->RichEdit1->viewport()->height(), 14 * line) << "13 lines and the gap";
  EXPECT_EQ(ScreenLines(*form->RichEdit2), 60) << "20 cards: a header, the answers, a gap";
}

TEST_F(WindowSizeFile, TheSizeLeftIsTheSizeAfterARestart) {
  {
    auto form = OpenWindow();
    form->show();
    form->resize(720, 560);
    form->close();
  }
  EXPECT_EQ(ReadFile(SettingsPath()),
            "[TypPrimer]\nTPrimer=1\n[BegNumber]\nBNumber=1\n[EndNumber]\nENumber=1\n"
            "[TypNumber]\nTNumber=1\n[WindowSize]\nWidth=720\nHeight=560\nMaximized=0\n");
  {
    auto form = OpenWindow();
    EXPECT_EQ(form->size(), QSize(720, 560));
    EXPECT_FALSE(form->isMaximized());
    form->show();
    EXPECT_EQ(form->size(), QSize(720, 560));
    // Maximised and closed so: it opens maximised, and restored it takes the size it had.
    form->showMaximized();
    QApplication::processEvents();
    form->close();
  }
  EXPECT_TRUE(
      ReadFile(SettingsPath()).endsWith("[WindowSize]\nWidth=720\nHeight=560\nMaximized=1\n"))
      << ReadFile(SettingsPath()).toStdString();
  auto form = OpenWindow();
  form->show();
  EXPECT_TRUE(form->isMaximized());
  form->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(form->size(), QSize(720, 560));
}

// A size kept on a larger screen is brought within this one.
TEST_F(WindowSizeFile, AKeptSizeLargerThanTheScreenFitsIt) {
  WriteSettingsFile("[WindowSize]\nWidth=5000\nHeight=4000\nMaximized=0\n");
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  auto form = OpenWindow();
  EXPECT_EQ(form->size(), QSize(available.width() - 16, available.height() - 40));
}

}  // namespace
}  // namespace dc::shell::test
