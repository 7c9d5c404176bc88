/*
 * Tests of the main window TForm1 and of the DocumentPane that shows its documents, run through
 * the ShellTest fixture so that each window reads and writes a settings file in a temporary folder
 * and asks its questions of FakeDialogs. The pane tests turn one sample Document into the pane's
 * text document and check the lines, runs and alignment it holds, and how it lays them out on
 * screen. The window tests check the controls at start for each kind of settings file, the file
 * written back on close, and the count label as numbers are typed. They also follow the buttons,
 * titles, gauge and status line through runs, and the lines and styles of both panes afterwards.
 * The helpers below turn expected texts into string lists and read which action is checked and
 * which buttons are enabled.
 */
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "core/texts/descriptions.h"
#include "painted_texts.h"
#include "pane_lines.h"
#include "shell/about.h"
#include "shell/document_pane.h"
#include "shell/document_view.h"
#include "shell_fixture.h"
#include "support/shown_texts.h"

namespace dc::shell::test {
namespace {

// Converts expected texts, kept as std::string, into a QStringList in the same order so they
// compare directly with what PaneLines reads from a pane; an empty vector gives an empty list.
QStringList Lines(const std::vector<std::string>& texts) {
  QStringList lines;
  for (const auto& text : texts) lines.append(QString::fromStdString(text));
  return lines;
}

// The number of the checked action button: 1 for RadioButton1 ... 7 for RadioButton7.
int CheckedActionTag(const TForm1& form) {
  // ActionButtons is indexed from 0, so tag 1 reads ActionButtons[0] and tag 7 reads
  // ActionButtons[6].
  for (int tag = 1; tag <= 7; ++tag) {
    if (form.ActionButtons[tag - 1]->isChecked()) return tag;
  }
  // No action checked, as when the settings file holds TPrimer=0 or TPrimer=8 in the start cases
  // below.
  return 0;
}

// The enabled state of generate (BitBtn1), save (BitBtn2) and print (BitBtn3), compared together
// through the defaulted operator== in a single expectation.
struct ButtonState {
  bool generate;
  bool save;
  bool print;
  bool operator==(const ButtonState&) const = default;
};

ButtonState Buttons(const TForm1& form) {
  return {form.BitBtn1->isEnabled(), form.BitBtn2->isEnabled(), form.BitBtn3->isEnabled()};
}

// A document with every shape of line: empty lines first, in a row and last, the same text
// in two styles, a line of three styles, and a no-break space.
Document SampleDocument() {
  Document document;
  document.AppendLine("");
  document.AppendLine("Вариант 1.1.");
  // A style holds for everything appended after it until the next SetStyle, so "1) 2" below is
  // also bold italic.
  document.SetStyle(TextStyle::kBoldItalic);
  document.AppendLine("Вариант 1.1.");
  document.Append("1) 2");
  document.SetStyle(TextStyle::kBold);
  document.Append(" : ");
  document.SetStyle(TextStyle::kRegular);
  // The line breaks inside one Append end lines too: "4;" closes the line of three styles, and "2)
  // 0,5 + 1." becomes a regular line of its own, followed by two empty lines in a row.
  document.Append("4;\r\n2) 0,5 + 1.\r\n");
  document.AppendLine("");
  document.AppendLine("");
  // The no-break space has to come back from the pane as U+00A0, not as an ordinary space, for the
  // line comparison in the first test to hold.
  document.AppendLine("x\u00A0y");
  document.AppendLine("");
  return document;
}

// The document goes into the pane and is read back line by line; equal lines mean every run with
// its style, every empty line and the alignment survived the conversion.
TEST(PaneDocument, KeepsEveryLineRunAndEmptyLine) {
  Document document = SampleDocument();
  DocumentPane pane;
  pane.setDocument(ToTextDocument(document, PaneFont(), &pane));
  EXPECT_EQ(PaneDocumentLines(&pane), document.Lines());
  EXPECT_EQ(pane.document()->begin().blockFormat().alignment(), Qt::AlignLeft);
  // A fresh conversion after SetAlignment, since the pane's document was built under the left
  // alignment.
  document.SetAlignment(Alignment::kCenter);
  pane.setDocument(ToTextDocument(document, PaneFont(), &pane));
  for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignHCenter);  // taken along by a copy
  }
}

// What the pane lays out, not only what its document holds: one line on screen for every
// line, empty ones included, and the styles in effect when the lines are measured.
TEST(PaneDocument, LaysOutEveryLineInItsStyle) {
  const Document document = SampleDocument();
  const auto& lines = document.Lines();
  ASSERT_EQ(lines[1], (DocumentLine{{{TextStyle::kRegular, "Вариант 1.1."}}}));
  ASSERT_EQ(lines[2], (DocumentLine{{{TextStyle::kBoldItalic, "Вариант 1.1."}}}));
  DocumentPane pane;
  pane.setDocument(ToTextDocument(document, PaneFont(), &pane));
  // 1200 pixels is wide enough that no sample line wraps, so each document line should become
  // exactly one screen line, which the size check below relies on.
  pane.resize(1200, 600);
  pane.show();
  QApplication::processEvents();

  std::vector<QTextLine> shown;
  std::vector<qreal> tops;  // in the document
  // QTextLine::y() is measured within its own block, so the heights of the blocks above are added
  // to place each line in the document: with a first block 20 high, a line at y 0 of the second
  // block has its top at 20.
  qreal block_top = 0;
  for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
    // Lays the paragraph out if the pane has not shown it yet.
    const QRectF bounds = pane.document()->documentLayout()->blockBoundingRect(block);
    ASSERT_TRUE(block.layout() != nullptr);
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      shown.push_back(block.layout()->lineAt(i));
      tops.push_back(block_top + shown.back().y());
    }
    block_top += bounds.height();
  }
  // One laid-out line for each document line: an empty line must still take a line of its own
  // rather than collapse.
  ASSERT_EQ(shown.size(), lines.size());
  // The same text measured in bold italic must come out at least 2% wider than in regular, which
  // shows the styles apply at layout time and not only in the stored runs.
  EXPECT_GT(shown[2].naturalTextWidth(), shown[1].naturalTextWidth() * 1.02)
      << "bold italic is measured wider";
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_GT(shown[i].height(), 0.0) << "line " << i;
    if (i > 0) {
      // Each line starts at or below the bottom of the one before, so no two lines overlap.
      EXPECT_GE(tops[i], tops[i - 1] + shown[i - 1].height()) << "line " << i;
    }
  }
}

// Where the lines of a left-aligned and of a centred document stand in the pane.
TEST(PaneDocument, LaysOutLinesLeftOrCentred) {
  Document document = SampleDocument();
  // The same sample in both alignments, each in a new pane so that no layout carries over from the
  // previous pass.
  for (const Alignment alignment : {Alignment::kLeft, Alignment::kCenter}) {
    document.SetAlignment(alignment);
    DocumentPane pane;
    pane.setDocument(ToTextDocument(document, PaneFont(), &pane));
    // At 800 pixels every line has more than 100 pixels of spare width, checked below, so left and
    // centred placement actually differ.
    pane.resize(800, 600);
    pane.show();
    QApplication::processEvents();
    int written = 0;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
      pane.document()->documentLayout()->blockBoundingRect(block);
      for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        // Empty lines have no text to position and are skipped; only lines with text are counted.
        if (line.naturalTextWidth() == 0) continue;
        ++written;
        const QRectF text = line.naturalTextRect();
        ASSERT_GT(line.width(), text.width() + 100) << "room to either side";
        if (alignment == Alignment::kLeft) {
          // Left: the text begins at the line's own x, within one pixel.
          EXPECT_NEAR(text.left(), line.x(), 1.0) << "line " << i;
        } else {
          // Centred: the middle of the text falls on the middle of the line, within one pixel.
          EXPECT_NEAR(text.center().x(), line.x() + line.width() / 2, 1.0) << "line " << i;
        }
      }
    }
    EXPECT_EQ(written, 5);
  }
}

using WindowStart = ShellTest;

// With no settings file the window starts at action 1, the simple level and the range 1..1, shows
// the general description centred, enables only the generate button and blinks the prompt on a 500
// ms timer.
TEST_F(WindowStart, WithoutSettingsFile) {
  auto form = OpenWindow();
  EXPECT_EQ(CheckedActionTag(*form), 1);
  EXPECT_TRUE(form->RadioButton8->isChecked());
  EXPECT_EQ(form->SpinEdit1->value(), 1);
  EXPECT_EQ(form->SpinEdit2->value(), 1);
  EXPECT_EQ(form->Label3->text(), QStringLiteral("Всего карточек:  1"));
  EXPECT_EQ(form->Label6->text(), QStringLiteral("Виды примеров"));
  EXPECT_EQ(PaneLines(form->RichEdit1), Lines(dc::test::kGeneralDescription));
  EXPECT_EQ(form->RichEdit1->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(form->RichEdit1->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  EXPECT_TRUE(form->RichEdit1->isEnabled());
  EXPECT_FALSE(form->RichEdit2->isEnabled());
  EXPECT_EQ(Buttons(*form), (ButtonState{true, false, false}));
  EXPECT_EQ(form->StatusText(), QStringLiteral("Выберите действие."));
  EXPECT_EQ(form->StatusBar1->currentMessage(), QStringLiteral("Выберите действие."));
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->Timer1->interval(), 500);
  EXPECT_EQ(form->Gauge1->value(), 0);
  EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
  EXPECT_NE(form->findChild<QRadioButton*>(QStringLiteral("RadioButton7")), nullptr);
}

// One settings file and what the window shows after reading it; level_button is the number of the
// level radio button that must be checked.
struct StartCase {
  const char* ini;
  int checked_action;  // 0: none
  bool generate_enabled;
  const char* pane_title;
  int level_button;  // 8, 9 or 10
  int beg_number;
  int end_number;
  const char* count;
  // Sections already in the file keep their order and are written back with normalised values;
  // missing sections are appended after them with their defaults.
  const char* written;  // the file after closing at once
};

TEST_F(WindowStart, WithSettingsFiles) {
  // For example, TPrimer=$3 is read as 3; TPrimer=abc and 12abc fall back to 1; TNumber=5 checks
  // RadioButton10 and is written back as 3; BNumber=0 becomes 1 and ENumber=12000 becomes 9999, a
  // count of 9999; and 10..3 counts 0 yet is kept as typed.
  const StartCase cases[] = {
      {"[TypPrimer]\nTPrimer=0\n", 0, false, "Описание", 8, 1, 1, "1",
       "[TypPrimer]\nTPrimer=0\n[BegNumber]\nBNumber=1\n[EndNumber]\nENumber=1\n"
       "[TypNumber]\nTNumber=1\n"},
      {"[TypPrimer]\nTPrimer=8\n[TypNumber]\nTNumber=2\n", 0, false, "Описание", 9, 1, 1, "1",
       "[TypPrimer]\nTPrimer=8\n[TypNumber]\nTNumber=2\n[BegNumber]\nBNumber=1\n"
       "[EndNumber]\nENumber=1\n"},
      {"[TypPrimer]\nTPrimer=abc\n[TypNumber]\nTNumber=5\n", 1, true, "Виды примеров", 10, 1, 1,
       "1",
       "[TypPrimer]\nTPrimer=1\n[TypNumber]\nTNumber=3\n[BegNumber]\nBNumber=1\n"
       "[EndNumber]\nENumber=1\n"},
      {"[TypPrimer]\nTPrimer=$3\n[BegNumber]\nBNumber=3\n[EndNumber]\nENumber=25\n", 3, true,
       "Виды примеров", 8, 3, 25, "23",
       "[TypPrimer]\nTPrimer=3\n[BegNumber]\nBNumber=3\n[EndNumber]\nENumber=25\n"
       "[TypNumber]\nTNumber=1\n"},
      {"[TypPrimer]\nTPrimer=12abc\n[BegNumber]\nBNumber=10\n[EndNumber]\nENumber=3\n", 1, true,
       "Виды примеров", 8, 10, 3, "0",
       "[TypPrimer]\nTPrimer=1\n[BegNumber]\nBNumber=10\n[EndNumber]\nENumber=3\n"
       "[TypNumber]\nTNumber=1\n"},
      {"[BegNumber]\nBNumber=0\n[EndNumber]\nENumber=12000\n", 1, true, "Виды примеров", 8, 1, 9999,
       "9999",
       "[BegNumber]\nBNumber=1\n[EndNumber]\nENumber=9999\n[TypPrimer]\nTPrimer=1\n"
       "[TypNumber]\nTNumber=1\n"},
  };
  // Each case overwrites the same settings file before opening a window, so the windows of earlier
  // cases do not affect it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteSettingsFile(c.ini);
    auto form = OpenWindow();
    EXPECT_EQ(CheckedActionTag(*form), c.checked_action);
    EXPECT_EQ(form->BitBtn1->isEnabled(), c.generate_enabled);
    EXPECT_EQ(form->Label6->text(), QString::fromUtf8(c.pane_title));
    EXPECT_EQ(PaneLines(form->RichEdit1), Lines(dc::test::kGeneralDescription));
    EXPECT_TRUE(form->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(c.level_button))
                    ->isChecked());
    EXPECT_EQ(form->SpinEdit1->value(), c.beg_number);
    EXPECT_EQ(form->SpinEdit2->value(), c.end_number);
    EXPECT_EQ(form->Label3->text(), QStringLiteral("Всего карточек:  ") + c.count);
    // Closing writes the settings, so the file is read only after close.
    form->close();
    EXPECT_EQ(ReadFile(SettingsPath()), QByteArray(c.written));
  }
}

using Window = ShellTest;

// What the teacher reads on the window's controls before any run.
TEST_F(Window, FixedTextsOfTheControls) {
  auto form = OpenWindow();
  // Each pair holds what a control shows and the expected text as a UTF-8 literal, converted when
  // compared.
  const std::pair<QString, const char*> texts[] = {
      {form->GroupBox2->title(), "Параметры"},
      {form->Label2->text(), "Начальный №:"},
      {form->Label1->text(), "Конечный №:"},
      {form->Label3->text(), "Всего карточек:  1"},
      {form->GroupBox3->title(), "Уровень"},
      {form->RadioButton8->text(), "простой"},
      {form->RadioButton9->text(), "средний"},
      {form->RadioButton10->text(), "сложный"},
      {form->GroupBox1->title(), "Действия"},
      {form->ActionButtons[0]->text(), "Сложение"},
      {form->ActionButtons[1]->text(), "Вычитание"},
      {form->ActionButtons[2]->text(), "Сложение и вычитание"},
      {form->ActionButtons[3]->text(), "Умножение"},
      {form->ActionButtons[4]->text(), "Деление"},
      {form->ActionButtons[5]->text(), "Умножение и деление"},
      {form->ActionButtons[6]->text(), "Все действия"},
      {form->Label7->text(), "Ответы"},
      {form->BitBtn1->text(), "&Сформировать"},
      {form->BitBtn1->toolTip(), "Сформировать примеры с ответами — Ctrl+Enter, F5"},
      {form->BitBtn2->toolTip(), "Сохранить примеры и ответы (рекомендуется) — Ctrl+S"},
      {form->BitBtn3->toolTip(), "Печать — Ctrl+P"},
      {form->KeyButton->text(), "По &ключу…"},
      {form->KeyButton->toolTip(), "Снова сформировать карточки по ключу серии — Ctrl+K"},
  };
  for (const auto& [shown, expected] : texts) EXPECT_EQ(shown, QString::fromUtf8(expected));
}

// Choosing each action button shows that set's kinds, line for line, centred.
TEST_F(Window, EachActionButtonShowsItsKinds) {
  auto form = OpenWindow();
  // Counting down from 7 makes every click change the checked button, including the last one,
  // action 1, which is the one checked at start.
  for (int action = 7; action >= 1; --action) {
    SCOPED_TRACE(action);
    form->ActionButtons[action - 1]->click();
    EXPECT_EQ(form->ActionType(), action);
    EXPECT_EQ(PaneLines(form->RichEdit1), Lines(dc::test::kKindDescriptions[action - 1]));
    EXPECT_EQ(form->RichEdit1->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
  }
}

TEST_F(Window, WritesTheValuesHeldAtCloseEvenAReversedRange) {
  auto form = OpenWindow();
  // ActionButtons[3] is action 4 and RadioButton9 the middle level, written below as TPrimer=4 and
  // TNumber=2.
  form->ActionButtons[3]->setChecked(true);
  form->RadioButton9->setChecked(true);
  form->SpinEdit1->setValue(10);
  form->SpinEdit2->setValue(3);
  EXPECT_EQ(form->Label3->text(), QStringLiteral("Всего карточек:  0"));
  const QStringList before = PaneLines(form->RichEdit1);
  form->BitBtn1Click();  // a reversed range does nothing
  EXPECT_EQ(PaneLines(form->RichEdit1), before);
  EXPECT_EQ(form->Label6->text(), QStringLiteral("Виды примеров"));
  form->close();
  EXPECT_EQ(ReadFile(SettingsPath()),
            "[TypPrimer]\nTPrimer=4\n[BegNumber]\nBNumber=10\n[EndNumber]\nENumber=3\n"
            "[TypNumber]\nTNumber=2\n");
  // A second window reading the same file restores the action, the level and the reversed range as
  // they were left.
  auto again = OpenWindow();
  EXPECT_EQ(CheckedActionTag(*again), 4);
  EXPECT_TRUE(again->RadioButton9->isChecked());
  EXPECT_EQ(again->SpinEdit1->value(), 10);
  EXPECT_EQ(again->SpinEdit2->value(), 3);
}

// A reversed range makes no cards; the status line says why, and the fields keep what the
// user typed, before and after a run alike.
TEST_F(Window, ReversedRangeSaysWhyInTheStatusLine) {
  const QString why = QStringLiteral("Начальный № больше конечного: карточки не сформированы.");
  auto form = OpenWindow();
  form->show();
  // The reversed range is tried before any run and after a run of 1..2, so an earlier run's panes
  // must stay as well.
  for (const bool after_a_run : {false, true}) {
    SCOPED_TRACE(after_a_run);
    if (after_a_run) Generate(*form, 1, 2);
    const QStringList before = PaneLines(form->RichEdit1);
    Generate(*form, 10, 3);
    EXPECT_EQ(form->StatusText(), why);
    EXPECT_EQ(PaneLines(form->RichEdit1), before);
    EXPECT_EQ(form->SpinEdit1->value(), 10);
    EXPECT_EQ(form->SpinEdit2->value(), 3);
  }
  EXPECT_EQ(form->StatusBar1->currentMessage(), why);
  // A valid range afterwards replaces the reason with the done text naming the new key.
  Generate(*form, 3, 3);
  EXPECT_EQ(form->StatusText(), QStringLiteral("Готово. Ключ серии: ") + KeyInStatus(*form));
  EXPECT_FALSE(KeyInStatus(*form).isEmpty());
}

TEST_F(Window, EmptyRangeFieldKeepsTheLastValuesAndTheCount) {
  auto form = OpenWindow();
  form->SpinEdit1->setValue(4);
  form->SpinEdit2->setValue(9);
  EXPECT_EQ(form->Label3->text(), QStringLiteral("Всего карточек:  6"));
  // The spin box's own line edit is reached through findChild so its text can be emptied, which
  // setValue cannot do.
  auto* line = form->SpinEdit2->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  line->setText(QString());
  // With the field empty the last number, 9, still holds, so the count stays at 9 − 4 + 1 = 6;
  // typing 12 gives 12 − 4 + 1 = 9.
  EXPECT_EQ(form->EndNumber(), 9);
  EXPECT_EQ(form->BegNumber(), 4);
  EXPECT_EQ(form->Label3->text(), QStringLiteral("Всего карточек:  6"));
  line->setText(QStringLiteral("12"));
  EXPECT_EQ(form->EndNumber(), 12);
  EXPECT_EQ(form->Label3->text(), QStringLiteral("Всего карточек:  9"));
  EXPECT_EQ(form->SpinEdit1->maximum(), 9999);
  EXPECT_EQ(form->SpinEdit1->minimum(), 1);
}

// The count under the range, as the teacher types the numbers: two blanks after the colon,
// and 0 for a reversed range.
TEST_F(Window, TheCountLabelFollowsTheNumbersTyped) {
  auto form = OpenWindow();
  form->show();
  const struct {
    const char* first;
    const char* last;
    const char* count;
  } cases[] = {
      {"1", "1", "Всего карточек:  1"},       {"3", "25", "Всего карточек:  23"},
      {"10", "3", "Всего карточек:  0"},      {"1", "9999", "Всего карточек:  9999"},
      {"9999", "9999", "Всего карточек:  1"}, {"7", "8", "Всего карточек:  2"},
  };
  for (const auto& c : cases) {
    for (const auto& [field, number] :
         {std::pair{form->SpinEdit1, c.first}, std::pair{form->SpinEdit2, c.last}}) {
      // Ctrl+A selects the field's text so the typed digits replace it; the count is checked after
      // real keystrokes, not after setValue.
      field->setFocus();
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(field, QString::fromUtf8(number));
    }
    EXPECT_EQ(form->Label3->text(), QString::fromUtf8(c.count)) << c.first << ".." << c.last;
  }
  // A key fills in its series, and the count with it.
  form->MakeSeries(SeriesKey{2, 1, 4, 33, 12345});
  EXPECT_EQ(form->Label3->text(), QStringLiteral("Всего карточек:  30"));
}

TEST_F(Window, ButtonsAndTitlesThroughARun) {
  auto form = OpenWindow();
  EXPECT_EQ(Buttons(*form), (ButtonState{true, false, false}));
  // PaintedTexts reads what the gauge paints; before any run each reads 0%.
  for (const QString& text : PaintedTexts(form->Gauge1)) EXPECT_EQ(text, QStringLiteral("0%"));
  form->ActionButtons[1]->setChecked(true);  // "Вычитание"
  EXPECT_EQ(form->ActionType(), 2);
  EXPECT_EQ(form->Label6->text(), QStringLiteral("Виды примеров"));
  EXPECT_EQ(PaneLines(form->RichEdit1), Lines(dc::test::kKindDescriptions[1]));
  EXPECT_EQ(form->StatusText(), QStringLiteral("Нажмите кнопку Сформировать."));

  // After a run of cards 5..7 the pane title becomes "Карточки", save and print are enabled, the
  // answers pane is enabled, the blink timer stops and the gauge is full.
  Generate(*form, 5, 7);
  EXPECT_EQ(form->Label6->text(), QStringLiteral("Карточки"));
  EXPECT_EQ(Buttons(*form), (ButtonState{true, true, true}));
  EXPECT_TRUE(form->RichEdit2->isEnabled());
  const QString done = QStringLiteral("Готово. Ключ серии: ") + KeyInStatus(*form);
  EXPECT_FALSE(KeyInStatus(*form).isEmpty());
  EXPECT_EQ(form->StatusText(), done);
  EXPECT_EQ(form->StatusBar1->currentMessage(), done);
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_EQ(form->Gauge1->maximum(), 36);
  EXPECT_EQ(form->Gauge1->value(), 36);
  // The gauge writes its percentage itself: each of its texts reads 100% at the end.
  const QStringList gauge_texts = PaintedTexts(form->Gauge1);
  ASSERT_FALSE(gauge_texts.isEmpty());
  for (const QString& text : gauge_texts) EXPECT_EQ(text, QStringLiteral("100%"));
  EXPECT_EQ(form->RichEdit1->document()->begin().blockFormat().alignment(), Qt::AlignLeft);
  EXPECT_EQ(form->RichEdit1->document()->defaultTextOption().alignment(), Qt::AlignLeft);

  // A level change disables save and print yet leaves the cards in the panes: the first line still
  // heads card 5 of action 2, "Вариант 2.5.".
  form->RadioButton10->setChecked(true);  // a level change keeps the panes
  EXPECT_EQ(form->Level(), 3);
  EXPECT_EQ(Buttons(*form), (ButtonState{true, false, false}));
  EXPECT_EQ(PaneLines(form->RichEdit1).first(), QStringLiteral("Вариант 2.5."));

  // The buttons stay as the level change left them; a range change does not enable them again.
  form->SpinEdit1->setValue(6);  // a range change leaves buttons and panes alone
  EXPECT_EQ(Buttons(*form), (ButtonState{true, false, false}));

  Generate(*form, 6, 6);
  EXPECT_EQ(Buttons(*form), (ButtonState{true, true, true}));
  // An action change after a run disables save and print, shows the kinds of the new action and
  // leaves the answers pane with one empty line.
  form->ActionButtons[6]->setChecked(true);
  EXPECT_EQ(Buttons(*form), (ButtonState{true, false, false}));
  EXPECT_EQ(form->Label6->text(), QStringLiteral("Виды примеров"));
  EXPECT_EQ(PaneLines(form->RichEdit1), Lines(dc::test::kKindDescriptions[6]));
  EXPECT_EQ(PaneLines(form->RichEdit2), QStringList{QString()});
}

TEST_F(Window, RunOfTwoCardsFillsBothPanesWithTextAndStyles) {
  auto form = OpenWindow();
  form->ActionButtons[3]->setChecked(true);
  Generate(*form, 1, 2);
  const Document& cards = form->CardsDocument();
  const Document& answers = form->AnswersDocument();
  ASSERT_EQ(cards.LineCount(), 28u);
  ASSERT_EQ(answers.LineCount(), 6u);
  EXPECT_EQ(PaneDocumentLines(form->RichEdit1), cards.Lines());
  EXPECT_EQ(PaneDocumentLines(form->RichEdit2), answers.Lines());
  const QStringList card_lines = PaneLines(form->RichEdit1);
  EXPECT_EQ(card_lines[0], QStringLiteral("Вариант 4.1."));
  EXPECT_EQ(card_lines[14], QStringLiteral("Вариант 4.2."));
  EXPECT_TRUE(card_lines[12].startsWith(QStringLiteral("12) ")));
  EXPECT_TRUE(card_lines[12].endsWith(QLatin1Char('.')));
  EXPECT_EQ(card_lines[13], QString());
  EXPECT_EQ(PaneLines(form->RichEdit2)[0], QStringLiteral("4.1."));
  // The header and the first example up to its sign are bold italic, the sign " · " bold.
  const auto first_example = PaneDocumentLines(form->RichEdit1)[1].runs;
  ASSERT_GE(first_example.size(), 2u);
  EXPECT_EQ(first_example[0].style, TextStyle::kBoldItalic);
  EXPECT_EQ(first_example[1], (TextRun{TextStyle::kBold, " · "}));
  const auto answer_lines = PaneDocumentLines(form->RichEdit2);
  // Each run of the first answer line is bold italic.
  for (const auto& run : answer_lines[1].runs) {
    EXPECT_EQ(run.style, TextStyle::kBoldItalic);
  }
  EXPECT_EQ(form->RichEdit1->font().family(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(form->RichEdit1->font().pointSize(), 12);
}

// A run long enough for the panes to hold their lines in several paragraphs.
TEST_F(Window, LongRunKeepsEveryLineAndStyleInBothPanes) {
  // 40 cards of 14 lines give 560 lines, enough for each pane to spread them over more than one
  // block; the round trip must still keep every line and style across block boundaries.
  auto form = OpenWindow();
  form->ActionButtons[3]->setChecked(true);
  Generate(*form, 1, 40);
  ASSERT_EQ(form->CardsDocument().LineCount(), 560u);
  EXPECT_GT(form->RichEdit1->document()->blockCount(), 1);
  EXPECT_GT(form->RichEdit2->document()->blockCount(), 1);
  EXPECT_EQ(PaneDocumentLines(form->RichEdit1), form->CardsDocument().Lines());
  EXPECT_EQ(PaneDocumentLines(form->RichEdit2), form->AnswersDocument().Lines());
}

TEST_F(Window, BlinkResizeAndAboutPanel) {
  auto form = OpenWindow();
  form->show();
  // Each call of the timer handler toggles the status text: the first hides the message, the
  // second shows it again.
  form->Timer1Timer();
  EXPECT_FALSE(form->StatusTextShown());
  EXPECT_EQ(form->StatusBar1->currentMessage(), QString());
  form->Timer1Timer();
  EXPECT_TRUE(form->StatusTextShown());
  EXPECT_EQ(form->StatusBar1->currentMessage(), QStringLiteral("Выберите действие."));

  // A size below the window's minimum is raised to it, 608 × 533; a larger size is taken as given.
  form->resize(500, 400);
  QApplication::processEvents();
  EXPECT_EQ(form->size(), QSize(608, 533));
  form->resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(form->size(), QSize(700, 600));

  EXPECT_FALSE(form->Form2->isVisible());
  // Clicking Label5 shows the about panel Form2, not modal, at 341 × 232, and its Button1 hides it
  // again.
  form->Label5Click();
  EXPECT_TRUE(form->Form2->isVisible());
  EXPECT_FALSE(form->Form2->isModal());
  EXPECT_EQ(form->Form2->size(), QSize(341, 232));
  form->Form2->Button1->click();
  EXPECT_FALSE(form->Form2->isVisible());
  form->close();
}

}  // namespace
}  // namespace dc::shell::test
