#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include "pane_lines.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

using PaneKeys = ShellTest;

// A teacher reads a long run from the keyboard: the pages and lines scroll, the ends are
// reached at once, and the whole text is selected and copied; the text itself stays as it is.
TEST_F(PaneKeys, ScrollSelectAndCopyButNeverEdit) {
  auto form = OpenWindow();
  form->show();
  Generate(*form, 1, 20);
  // The pane sets its scroll range a moment after the text is laid out, as before a user's
  // first key.
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  QPlainTextEdit* pane = form->RichEdit1;
  QScrollBar* bar = pane->verticalScrollBar();
  ASSERT_GT(bar->maximum(), bar->pageStep());
  EXPECT_EQ(pane->focusPolicy() & Qt::StrongFocus, Qt::StrongFocus);  // by Tab and by click
  pane->setFocus();
  const QString text = pane->document()->toPlainText();

  enum class Goes { kDown, kUp, kToTop, kToBottom };
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    Goes goes;
  } steps[] = {
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, Goes::kToBottom},
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, Goes::kToTop},
      {"PgDn", Qt::Key_PageDown, Qt::NoModifier, Goes::kDown},
      {"PgDn", Qt::Key_PageDown, Qt::NoModifier, Goes::kDown},
      {"PgUp", Qt::Key_PageUp, Qt::NoModifier, Goes::kUp},
      {"Down", Qt::Key_Down, Qt::NoModifier, Goes::kDown},
      {"Down", Qt::Key_Down, Qt::NoModifier, Goes::kDown},
      {"Up", Qt::Key_Up, Qt::NoModifier, Goes::kUp},
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, Goes::kToBottom},
      {"Up", Qt::Key_Up, Qt::NoModifier, Goes::kUp},
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, Goes::kToTop},
  };
  for (const auto& step : steps) {
    const int before = bar->value();
    Press(pane, step.key, step.modifiers);
    QApplication::processEvents();
    const int after = bar->value();
    switch (step.goes) {
      case Goes::kDown:
        EXPECT_GT(after, before) << step.what;
        break;
      case Goes::kUp:
        EXPECT_LT(after, before) << step.what;
        break;
      case Goes::kToTop:
        EXPECT_EQ(after, 0) << step.what;
        break;
      case Goes::kToBottom:
        EXPECT_EQ(after, bar->maximum()) << step.what;
        break;
    }
  }

  Press(pane, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(pane->textCursor().selectedText().size(), text.size());
  QApplication::clipboard()->clear();
  Press(pane, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().size(), text.size());
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Вариант 1.1.")));

  for (const int key : {Qt::Key_Delete, Qt::Key_Backspace}) Press(pane, key);
  Press(pane, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  Press(pane, Qt::Key_V, Qt::ControlModifier);
  Press(pane, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(pane->document()->toPlainText(), text);
  EXPECT_TRUE(pane->isReadOnly());
}

// A screen reader finds the pane as text it can read but not change, line by line.
TEST_F(PaneKeys, ReadByAScreenReader) {
  auto form = OpenWindow();
  form->show();
  Generate(*form, 1, 20);
  QApplication::processEvents();
  QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(form->RichEdit1);
  ASSERT_TRUE(pane != nullptr);
  EXPECT_EQ(pane->role(), QAccessible::EditableText);
  EXPECT_TRUE(pane->state().readOnly);
  EXPECT_TRUE(pane->state().focusable);
  QAccessibleTextInterface* text = pane->textInterface();
  ASSERT_TRUE(text != nullptr);
  // Lines end in a line separator inside a paragraph and in a paragraph separator after it.
  QString all = text->text(0, text->characterCount());
  all.replace(QChar::LineSeparator, QLatin1Char('\n'));
  all.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  EXPECT_TRUE(all.startsWith(QStringLiteral("Вариант 1.1.\n1) "))) << all.left(40).toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("\n\nВариант 1.20.\n1) ")))
      << all.right(400).toStdString();
  int start = -1;
  int end = -1;
  const int second_card = static_cast<int>(all.indexOf(QStringLiteral("Вариант 1.2.")));
  EXPECT_EQ(text->textAtOffset(second_card + 3, QAccessible::LineBoundary, &start, &end).trimmed(),
            QStringLiteral("Вариант 1.2."));
}

// What a word processor receives on pasting a copied selection: the text as the pane shows it,
// bold signs and bold italic headers included.
std::vector<DocumentLine> PastedLines() {
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  EXPECT_TRUE(copied != nullptr && copied->hasHtml());
  if (copied == nullptr) return {};
  QTextDocument pasted;
  pasted.setHtml(copied->html());
  return PaneDocumentLines(&pasted);
}

TEST_F(PaneKeys, CopyCarriesTheStylesShown) {
  auto form = OpenWindow();
  form->ActionButtons[3]->setChecked(true);  // multiplication: every sign is bold
  form->show();
  Generate(*form, 1, 2);
  const Document cards = form->CardsDocument();
  const std::vector<DocumentLine>& lines = cards.Lines();
  ASSERT_EQ(lines.size(), 28u);
  QPlainTextEdit* pane = form->RichEdit1;
  pane->setFocus();

  Press(pane, Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->clear();
  Press(pane, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), pane->document()->toPlainText());
  EXPECT_EQ(PastedLines(), lines);
  // An office suite may take the OpenDocument form instead: a zip archive.
  EXPECT_TRUE(QApplication::clipboard()
                  ->mimeData()
                  ->data(QStringLiteral("application/vnd.oasis.opendocument.text"))
                  .startsWith("PK\x03\x04"));

  // The second card alone, from its header on: the styles stay with their characters.
  QTextCursor second = pane->document()->find(QStringLiteral("Вариант 4.2."));
  ASSERT_FALSE(second.isNull());
  second.setPosition(second.selectionStart());
  second.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  pane->setTextCursor(second);
  QApplication::clipboard()->clear();
  Press(pane, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(PastedLines(), std::vector<DocumentLine>(lines.begin() + 14, lines.end()));
}

}  // namespace
}  // namespace dc::shell::test
