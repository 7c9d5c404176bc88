// The series key in the window: shown after every run, typed back through its dialog to bring
// the same cards back, or one card of the series alone.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#include "core/documents/rtf_writer.h"
#include "key_dialog.h"
#include "modal_answers.h"
#include "pane_lines.h"
#include "shell/key_entry.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

using SeriesKeyWindow = ShellTest;

// What the teacher sees of a run: both panes line by line with their styles, both documents
// as they are saved, the choices and the status line.
struct Shown {
  std::vector<DocumentLine> cards;
  std::vector<DocumentLine> answers;
  std::string cards_rtf;
  std::string answers_rtf;
  int action, level, first, last;
  QString status;

  bool operator==(const Shown&) const = default;
};

Shown Snapshot(const TForm1& form) {
  return {PaneDocumentLines(form.RichEdit1),
          PaneDocumentLines(form.RichEdit2),
          WriteRtf(form.CardsDocument()),
          WriteRtf(form.AnswersDocument()),
          form.ActionGroup->checkedId(),
          form.LevelGroup->checkedId(),
          form.SpinEdit1->value(),
          form.SpinEdit2->value(),
          form.StatusText()};
}

// The lines from the one starting with `header` to the next empty one.
std::vector<DocumentLine> Block(const std::vector<DocumentLine>& lines, const std::string& header) {
  std::vector<DocumentLine> block;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Text() != header) continue;
    for (size_t j = i; j < lines.size() && !lines[j].Text().empty(); ++j) block.push_back(lines[j]);
    break;
  }
  return block;
}

// A class set of set 7, "средний", cards 1..30, as a teacher makes it.
std::unique_ptr<TForm1> ClassSet(std::unique_ptr<TForm1> form) {
  form->ActionButtons[6]->setChecked(true);
  form->RadioButton9->setChecked(true);
  form->SpinEdit1->setValue(1);
  form->SpinEdit2->setValue(30);
  form->BitBtn1->click();
  return form;
}

TEST_F(SeriesKeyWindow, TheStatusLineNamesTheKeyOfEveryRun) {
  auto form = ClassSet(OpenWindow());
  const QString first = KeyInStatus(*form);
  ASSERT_FALSE(first.isEmpty()) << form->StatusText().toStdString();
  EXPECT_EQ(form->StatusText(), QStringLiteral("Готово. Ключ серии: ") + first);
  ASSERT_TRUE(form->LastRunKey().has_value());
  EXPECT_EQ(QString::fromStdString(FormatSeriesKey(*form->LastRunKey())), first);
  // A run without a key stays as random as ever: the next one is another series.
  form->BitBtn1->click();
  EXPECT_NE(KeyInStatus(*form), first);
  EXPECT_FALSE(KeyInStatus(*form).isEmpty());
  // A new choice of set leaves the panes without a run, and so without a key.
  form->ActionButtons[0]->setChecked(true);
  EXPECT_FALSE(form->LastRunKey().has_value());
}

TEST_F(SeriesKeyWindow, TheKeyBringsTheSameCardsBackAfterARestart) {
  Shown printed;
  QString key;
  {
    auto form = ClassSet(OpenWindow());
    printed = Snapshot(*form);
    key = KeyInStatus(*form);
    ASSERT_FALSE(key.isEmpty());
  }
  // Another day, another window, other choices made before the key is typed in.
  auto form = OpenWindow();
  form->ActionButtons[1]->setChecked(true);
  form->RadioButton10->setChecked(true);
  Generate(*form, 4, 6);
  EnterKey(*form, key);
  EXPECT_EQ(Snapshot(*form), printed);
  ASSERT_EQ(Block(printed.cards, "Вариант 7.30.").size(), 13u);
  EXPECT_TRUE(form->BitBtn2->isEnabled());
  EXPECT_TRUE(form->BitBtn3->isEnabled());

  // Read out and typed in lower case, with blanks and Cyrillic look-alikes, it is the same key.
  QString typed = key.toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
  typed.replace(QLatin1Char('a'), QChar(0x0430)).replace(QLatin1Char('k'), QChar(0x043A));
  Generate(*form, 1, 2);
  EnterKey(*form, typed);
  EXPECT_EQ(Snapshot(*form), printed) << typed.toStdString();
}

// A lost card 7.17 is printed again alone, with its answers, as it was in the class set.
TEST_F(SeriesKeyWindow, ANarrowerRangeGivesThoseCardsOfTheSeries) {
  auto form = ClassSet(OpenWindow());
  const Shown whole = Snapshot(*form);
  const QString key = KeyInStatus(*form);
  const auto card = Block(whole.cards, "Вариант 7.17.");
  const auto answers = Block(whole.answers, "7.17.");
  ASSERT_EQ(card.size(), 13u);
  ASSERT_EQ(answers.size(), 2u);

  EnterKey(*form, key);
  Generate(*form, 17, 17);
  const Shown one = Snapshot(*form);
  EXPECT_EQ(Block(one.cards, "Вариант 7.17."), card);
  EXPECT_EQ(Block(one.answers, "7.17."), answers);
  EXPECT_TRUE(Block(one.cards, "Вариант 7.16.").empty());
  EXPECT_TRUE(Block(one.cards, "Вариант 7.18.").empty());
  EXPECT_EQ(one.cards.front().Text(), "Вариант 7.17.") << "that card alone";
  EXPECT_EQ(form->StatusText(),
            QStringLiteral("Готово: карточка 17 из серии 1–30. Ключ серии: ") + key);
  EXPECT_EQ(QString::fromStdString(FormatSeriesKey(*form->LastRunKey())), key);

  Generate(*form, 16, 18);
  EXPECT_EQ(Block(Snapshot(*form).cards, "Вариант 7.17."), card);
  EXPECT_EQ(form->StatusText(),
            QStringLiteral("Готово: карточки 16–18 из серии 1–30. Ключ серии: ") + key);

  // Another level is another series: the key no longer holds, also back at its level.
  form->RadioButton10->setChecked(true);
  form->RadioButton9->setChecked(true);
  Generate(*form, 17, 17);
  EXPECT_NE(Block(Snapshot(*form).cards, "Вариант 7.17."), card);
  EXPECT_EQ(form->StatusText(), QStringLiteral("Готово. Ключ серии: ") + KeyInStatus(*form));

  // Nor does it for a range beyond the series, once the teacher has agreed to leave it.
  EnterKey(*form, key);
  dialogs_.answer_yes = true;
  Generate(*form, 30, 31);
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_NE(KeyInStatus(*form), key);
  Generate(*form, 17, 17);
  EXPECT_NE(Block(Snapshot(*form).cards, "Вариант 7.17."), card);
}

// After a key, the status line says which cards of its series the run gave.
TEST_F(SeriesKeyWindow, TheStatusLineSaysWhichCardsOfTheSeriesARunGave) {
  auto form = ClassSet(OpenWindow());
  const QString key = KeyInStatus(*form);
  EnterKey(*form, key);
  const struct {
    int first;
    int last;
    const char* says;  // before the key
  } cases[] = {
      {17, 17, "Готово: карточка 17 из серии 1–30. Ключ серии: "},
      {1, 1, "Готово: карточка 1 из серии 1–30. Ключ серии: "},
      {30, 30, "Готово: карточка 30 из серии 1–30. Ключ серии: "},
      {16, 18, "Готово: карточки 16–18 из серии 1–30. Ключ серии: "},
      {1, 29, "Готово: карточки 1–29 из серии 1–30. Ключ серии: "},
      {1, 30, "Готово. Ключ серии: "},
  };
  for (const auto& c : cases) {
    Generate(*form, c.first, c.last);
    const QString says = QString::fromUtf8(c.says) + key;
    EXPECT_EQ(form->StatusText(), says);
    EXPECT_EQ(form->StatusBar1->currentMessage(), says);
  }
  EXPECT_TRUE(dialogs_.asked.empty());
}

// After "По ключу…", a range beyond the series would give cards with the numbers of printed
// ones but other examples. The window says so and offers a new series: "no" leaves everything
// as it was, the key still in force; "yes" leaves the key and makes a new series.
TEST_F(SeriesKeyWindow, ARangeBeyondTheSeriesIsPutToTheTeacher) {
  auto form = ClassSet(OpenWindow());
  const Shown whole = Snapshot(*form);
  const QString key = KeyInStatus(*form);
  const auto card_25 = Block(whole.cards, "Вариант 7.25.");
  ASSERT_EQ(card_25.size(), 13u);
  EnterKey(*form, key);
  const Shown series = Snapshot(*form);
  const QString question =
      QStringLiteral("Карточки 25–31 выходят за серию ключа ") + key +
      QStringLiteral(
          " (карточки 1–30): с такими номерами получится новая серия, и её карточки "
          "будут другими, чем напечатанные.");

  dialogs_.answer_yes = false;
  Generate(*form, 25, 31);
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(dialogs_.asked[0], question);
  Shown after_no = Snapshot(*form);
  EXPECT_EQ(after_no.first, 25);  // the fields keep what the teacher typed
  EXPECT_EQ(after_no.last, 31);
  after_no.first = series.first;
  after_no.last = series.last;
  EXPECT_EQ(after_no, series) << "nothing else changes";
  ASSERT_TRUE(form->Session().KeyInForce().has_value());
  EXPECT_EQ(QString::fromStdString(FormatSeriesKey(*form->Session().KeyInForce())), key);
  EXPECT_TRUE(form->BitBtn2->isEnabled());
  // The key is still in force: card 25 comes as printed, without a question.
  Generate(*form, 25, 25);
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(Block(Snapshot(*form).cards, "Вариант 7.25."), card_25);

  dialogs_.answer_yes = true;
  Generate(*form, 25, 31);
  ASSERT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_EQ(dialogs_.asked[1], question);
  const QString new_key = KeyInStatus(*form);
  ASSERT_FALSE(new_key.isEmpty());
  EXPECT_NE(new_key, key);
  EXPECT_EQ(form->StatusText(), QStringLiteral("Готово. Ключ серии: ") + new_key)
      << "a series of its own, cards 25–31";
  EXPECT_FALSE(form->Session().KeyInForce().has_value());
  EXPECT_EQ(Snapshot(*form).cards.front().Text(), "Вариант 7.25.");
  EXPECT_EQ(Block(Snapshot(*form).cards, "Вариант 7.31.").size(), 13u);
  // The old key is left: another range is no longer put to the teacher.
  Generate(*form, 40, 41);
  EXPECT_EQ(dialogs_.asked.size(), 2u);
}

// A key read out and typed with blanks and hyphens between all its symbols fits the field
// whole and brings the series back.
TEST_F(SeriesKeyWindow, AKeyTypedWithBlanksBetweenEverySymbolIsRead) {
  Shown printed;
  QString key;
  {
    auto form = ClassSet(OpenWindow());
    printed = Snapshot(*form);
    key = KeyInStatus(*form);
    ASSERT_FALSE(key.isEmpty());
  }
  QString symbols = key;
  symbols.remove(QLatin1Char('-'));
  QString spaced;
  for (const QChar symbol : symbols) {
    if (!spaced.isEmpty()) spaced += QStringLiteral(" - ");
    spaced += symbol;
  }
  ASSERT_EQ(spaced.size(), 12 + 11 * 3);
  auto form = OpenWindow();
  QString in_field;
  ModalAnswers user;
  user.Then([&](QDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, spaced);
    in_field = field->text();
    ModalAnswers::Click(dialog, QDialogButtonBox::AcceptRole);
  });
  form->KeyButton->click();
  EXPECT_TRUE(user.AllGiven());
  EXPECT_EQ(in_field, spaced);
  EXPECT_EQ(Snapshot(*form), printed);
}

TEST_F(SeriesKeyWindow, AKeyThatCannotBeReadIsExplainedAndChangesNothing) {
  auto form = ClassSet(OpenWindow());
  const Shown before = Snapshot(*form);
  const QString key = KeyInStatus(*form);
  QString typo = key;
  typo[5] = typo[5] == QLatin1Char('X') ? QLatin1Char('Y') : QLatin1Char('X');
  const struct {
    QString typed;
    QString says;
  } cases[] = {
      {typo, QStringLiteral("Ключ серии введён с ошибкой: проверьте каждый знак.")},
      {key.left(9), QStringLiteral("Ключ серии — это 12 букв и цифр, например 3K7Q-M2XP-A9TB.")},
      {key.left(13) + QStringLiteral("Ж"),
       QStringLiteral("В ключе серии есть знак, которого в ключах не бывает: допустимы цифры и "
                      "латинские буквы.")},
  };
  for (const auto& c : cases) {
    QString shown_error;
    bool still_open = false;
    ModalAnswers user;
    user.Then(TypeKey(c.typed)).Then([&](QDialog& dialog) {
      // The same dialog, still open, says what is wrong; the teacher gives up.
      still_open = dynamic_cast<KeyEntryDialog*>(&dialog) != nullptr;
      auto* error = dialog.findChild<QLabel*>(QStringLiteral("KeyError"));
      if (error && error->isVisible()) shown_error = error->text();
      ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole);
    });
    form->KeyButton->click();
    EXPECT_TRUE(user.AllGiven());
    EXPECT_TRUE(still_open) << c.typed.toStdString();
    EXPECT_EQ(shown_error, c.says) << c.typed.toStdString();
    EXPECT_EQ(Snapshot(*form), before) << c.typed.toStdString();
  }
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(SeriesKeyWindow, TheKeyButtonIsReachedFromTheKeyboard) {
  auto form = OpenWindow();
  EXPECT_TRUE(form->KeyButton->isEnabled()) << "a key needs no run first";
  EXPECT_TRUE(form->KeyButton->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(form->KeyButton->text(), QStringLiteral("По &ключу…"));
  EXPECT_FALSE(form->KeyButton->toolTip().isEmpty());
  // The dialog opens with the field ready for typing, its label naming it.
  ModalAnswers user;
  user.Then([](QDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"));
    ASSERT_NE(field, nullptr);
    // The first stop of the tab chain, so it has the focus when the dialog opens.
    QWidget* first = dialog.nextInFocusChain();
    while (first != &dialog && !(first->focusPolicy() & Qt::TabFocus)) {
      first = first->nextInFocusChain();
    }
    EXPECT_EQ(first, field);
    if (QApplication::focusWidget()) {
      EXPECT_EQ(QApplication::focusWidget(), field);
    }
    ModalAnswers::Click(dialog, QDialogButtonBox::RejectRole);
  });
  form->KeyButton->click();
  EXPECT_TRUE(user.AllGiven());
}

}  // namespace
}  // namespace dc::shell::test
