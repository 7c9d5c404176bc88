// The main window's controls and their layout (choices on the left, the progress gauge, the
// panes and the commands on the right, the status line below), and its size.
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/series/run_limits.h"
#include "shell/about.h"
#include "shell/command_keys.h"
#include "shell/document_panel.h"
#include "shell/gauge_bar.h"
#include "shell/moodle_export.h"
#include "shell/prim.h"
#include "shell/sheet_preview.h"
#include "shell/shown_text.h"
#include "shell/status_line.h"
#include "shell/window_size.h"

namespace dc::shell {
namespace {

// The smallest window size. FormResize enforces it, and PlaceWindow passes it to OpeningSize.
constexpr int kMinimumWidth = 608;
constexpr int kMinimumHeight = 528;
// Timer1 gets this interval here but is not started here.
constexpr int kBlinkMilliseconds = 500;
constexpr int kAnswersPaneHeight = 150;

// Both tables are indexed by the control's number minus one.
constexpr TextId kActionNames[kActionSetCount] = {
    TextId::kAction1, TextId::kAction2, TextId::kAction3, TextId::kAction4,
    TextId::kAction5, TextId::kAction6, TextId::kAction7};
constexpr TextId kLevelNames[kLevelCount] = {TextId::kLevel1, TextId::kLevel2, TextId::kLevel3};

// Widens UTF-8 text such as the Russian captions into a QString.
QString Text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Both range fields span the card numbers and start at 1. Out-of-range text is moved to the
// nearest bound, and keyboard tracking reports every keystroke.
QSpinBox* MakeRangeField(const char* name, QWidget* parent) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(Text(name));
  field->setRange(kFirstCardNumber, kLargestCardNumber);
  field->setValue(1);
  field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  field->setKeyboardTracking(true);
  return field;
}

// A radio button numbered `id` in `group`, named after its control (RadioButton<number>).
QRadioButton* AddChoice(QButtonGroup& group, QBoxLayout& layout, const QString& text, int number,
                        int id) {
  // The button's parent is the layout's widget, the group box that holds the layout.
  auto* button = new QRadioButton(text, layout.parentWidget());
  button->setObjectName(QStringLiteral("RadioButton%1").arg(number));
  group.addButton(button, id);
  layout.addWidget(button);
  return button;
}

}  // namespace

void TForm1::BuildControls() {
  setObjectName(Text("Form1"));
  setWindowTitle(Text("Десятичные дроби: карточки с примерами"));

  auto* central = new QWidget(this);
  central->setObjectName(Text("Form1Client"));
  setCentralWidget(central);
  // Three columns side by side: the choices, the gauge, and the right column, which alone takes
  // extra width.
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(6, 6, 6, 6);
  columns->setSpacing(6);

  // Left: range, level, action set and the credit line.
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(BuildRangeControls(central));
  left->addWidget(BuildLevelControls(central));
  left->addWidget(BuildActionControls(central));
  // The stretch pushes the credit label to the bottom of the left column.
  left->addStretch(1);
  left->addWidget(BuildCreditLabel(central));
  columns->addLayout(left);

  // The progress of a card run, between the choices and the panes.
  Gauge1 = new GaugeBar(central);
  Gauge1->setObjectName(Text("Gauge1"));
  columns->addWidget(Gauge1);

  // Right: the cards above, the answers below, the commands under them.
  auto* right = new QVBoxLayout;
  right->setSpacing(4);
  BuildPanes(right);
  right->addLayout(BuildCommands(central));
  columns->addLayout(right, 1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(Text("StatusBar1"));
  setStatusBar(StatusBar1);
  // StatusLine is given the bar only after the bar is installed.
  status_ = std::make_unique<StatusLine>(*StatusBar1);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(Text("Timer1"));
  Timer1->setInterval(kBlinkMilliseconds);

  // Form2 is created hidden, with the window as its parent.
  Form2 = new TForm2(this);
  Form2->hide();
}

QWidget* TForm1::BuildRangeControls(QWidget* parent) {
  Panel2 = new QWidget(parent);
  Panel2->setObjectName(Text("Panel2"));
  auto* panel2_layout = new QVBoxLayout(Panel2);
  panel2_layout->setContentsMargins(0, 0, 0, 0);
  GroupBox2 = new QGroupBox(Text("Параметры"), Panel2);
  GroupBox2->setObjectName(Text("GroupBox2"));
  panel2_layout->addWidget(GroupBox2);
  auto* range = new QGridLayout(GroupBox2);
  range->setVerticalSpacing(3);
  Label2 = new QLabel(Text("Начальный №:"), GroupBox2);
  Label2->setObjectName(Text("Label2"));
  SpinEdit1 = MakeRangeField("SpinEdit1", GroupBox2);
  Label2->setBuddy(SpinEdit1);
  Label1 = new QLabel(Text("Конечный №:"), GroupBox2);
  Label1->setObjectName(Text("Label1"));
  SpinEdit2 = MakeRangeField("SpinEdit2", GroupBox2);
  Label1->setBuddy(SpinEdit2);
  // Starts at a count of 1 to match both fields starting at 1: cards 1 to 1 make one card.
  Label3 = new QLabel(ShownText(TextId::kCardCount, {1}), GroupBox2);
  Label3->setObjectName(Text("Label3"));
  Label3->setAlignment(Qt::AlignHCenter);
  range->addWidget(Label2, 0, 0);
  range->addWidget(SpinEdit1, 0, 1);
  range->addWidget(Label1, 1, 0);
  range->addWidget(SpinEdit2, 1, 1);
  range->addWidget(Label3, 2, 0, 1, 2);
  return Panel2;
}

QWidget* TForm1::BuildLevelControls(QWidget* parent) {
  GroupBox3 = new QGroupBox(Text("Уровень"), parent);
  GroupBox3->setObjectName(Text("GroupBox3"));
  auto* levels = new QVBoxLayout(GroupBox3);
  levels->setSpacing(2);
  LevelGroup = new QButtonGroup(this);
  // The level buttons are named RadioButton8 to RadioButton10 (7 + level), after the seven action
  // buttons. Their ids are the levels 1 to 3.
  QRadioButton** buttons[kLevelCount] = {&RadioButton8, &RadioButton9, &RadioButton10};
  for (int level = 1; level <= kLevelCount; ++level) {
    *buttons[level - 1] =
        AddChoice(*LevelGroup, *levels, ShownText(kLevelNames[level - 1]), 7 + level, level);
  }
  return GroupBox3;
}

QWidget* TForm1::BuildActionControls(QWidget* parent) {
  GroupBox1 = new QGroupBox(Text("Действия"), parent);
  GroupBox1->setObjectName(Text("GroupBox1"));
  auto* actions = new QVBoxLayout(GroupBox1);
  actions->setSpacing(2);
  ActionGroup = new QButtonGroup(this);
  // Each action button's number and id are both its action, 1 to 7.
  for (int action = 1; action <= kActionSetCount; ++action) {
    ActionButtons[action - 1] =
        AddChoice(*ActionGroup, *actions, ShownText(kActionNames[action - 1]), action, action);
  }
  return GroupBox1;
}

QWidget* TForm1::BuildCreditLabel(QWidget* parent) {
  // Drawn like a link: navy text, underlined, with a pointing cursor.
  Label5 = new ClickLabel(Text("О программе"), parent);
  Label5->setObjectName(Text("Label5"));
  Label5->setCursor(Qt::PointingHandCursor);
  Label5->setAlignment(Qt::AlignHCenter);
  QPalette credit = Label5->palette();
  credit.setColor(QPalette::WindowText, QColor(0, 0, 128));
  Label5->setPalette(credit);
  QFont credit_font = Label5->font();
  credit_font.setUnderline(true);
  Label5->setFont(credit_font);
  return Label5;
}

// The cards panel stretches, while the answers panel keeps a fixed height of 150 pixels below it.
void TForm1::BuildPanes(QVBoxLayout* column) {
  const DocumentPanel cards = MakeDocumentPanel(Text("Panel1"), Text("Label6"), Text("RichEdit1"),
                                                ShownText(TextId::kCardsTitle));
  Panel1 = cards.frame;
  Label6 = cards.title;
  RichEdit1 = cards.pane;
  const DocumentPanel answers = MakeDocumentPanel(Text("Panel3"), Text("Label7"), Text("RichEdit2"),
                                                  ShownText(TextId::kAnswersTitle));
  Panel3 = answers.frame;
  Label7 = answers.title;
  RichEdit2 = answers.pane;
  Panel3->setFixedHeight(kAnswersPaneHeight);
  column->addWidget(Panel1, 1);
  column->addWidget(Panel3);
}

QLayout* TForm1::BuildCommands(QWidget* parent) {
  auto* commands = new QHBoxLayout;
  // Close together, as on a tool bar, and the buttons that show only an icon square: the row of
  // six commands keeps within the window's smallest width.
  commands->setSpacing(2);
  // Only BitBtn1 always carries text. The print button falls back to a caption when neither theme
  // icon exists.
  BitBtn1 = new QPushButton(Text("&Сформировать"), parent);
  BitBtn1->setObjectName(Text("BitBtn1"));
  BitBtn1->setToolTip(Text("Сформировать примеры с ответами"));
  BitBtn1->setIcon(QIcon::fromTheme(Text("system-run")));
  BitBtn2 = new QPushButton(parent);
  BitBtn2->setObjectName(Text("BitBtn2"));
  BitBtn2->setToolTip(Text("Сохранить примеры и ответы (рекомендуется)"));
  BitBtn2->setIcon(
      QIcon::fromTheme(Text("document-save"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
  BitBtn3 = new QPushButton(parent);
  BitBtn3->setObjectName(Text("BitBtn3"));
  BitBtn3->setToolTip(Text("Печать"));
  BitBtn3->setIcon(QIcon::fromTheme(Text("document-print"), QIcon::fromTheme(Text("printer"))));
  if (BitBtn3->icon().isNull()) BitBtn3->setText(Text("Печать"));
  MoodleButton = MakeMoodleButton(parent);
  SheetsButton = MakeSheetsButton(parent);
  // All five command buttons start disabled, and KeyButton stays enabled. In the row they go make,
  // save, Moodle, print, sheets.
  for (auto* button : {BitBtn1, BitBtn2, MoodleButton, BitBtn3, SheetsButton}) {
    button->setEnabled(false);
    commands->addWidget(button);
  }
  for (auto* button : {BitBtn2, MoodleButton, BitBtn3, SheetsButton}) {
    // Icon-only buttons are made square, as wide as their hint height.
    if (button->text().isEmpty()) button->setFixedWidth(button->sizeHint().height());
  }
  QWidget::setTabOrder(BitBtn2, MoodleButton);  // Tab goes from "Сохранить" to it
  BitBtn2->setAccessibleName(ShownText(TextId::kSaveCommand));
  BitBtn3->setAccessibleName(ShownText(TextId::kPrintCommand));
  commands->addStretch(1);
  KeyButton = new QPushButton(ShownText(TextId::kKeyCommand), parent);
  KeyButton->setObjectName(Text("KeyButton"));
  KeyButton->setToolTip(ShownText(TextId::kKeyCommandHint));
  KeyButton->setIcon(QIcon::fromTheme(Text("edit-find")));
  commands->addWidget(KeyButton);

  // Each command button gets its key set, and both range fields are given to
  // LeaveCommandKeysToTheWindow.
  GiveKeys(*BitBtn1, MakeKeys());
  GiveKeys(*BitBtn2, SaveKeys());
  GiveKeys(*MoodleButton, MoodleKeys());
  GiveKeys(*BitBtn3, PrintKeys());
  GiveKeys(*SheetsButton, SheetsKeys());
  GiveKeys(*KeyButton, KeyKeys());
  for (QWidget* field : {SpinEdit1, SpinEdit2}) LeaveCommandKeysToTheWindow(*field);
  return commands;
}

void TForm1::PlaceWindow() {
  const std::optional<WindowSize> kept = KeptWindowSize(settings_path_);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, the rectangle is invalid and the window is sized but not moved.
  const QRect available = screen ? screen->availableGeometry() : QRect();
  const QSize size = OpeningSize(kept, available, QSize(kMinimumWidth, kMinimumHeight));
  resize(size);
  // Centres the window: a 800x600 window on a 1920x1040 area at the origin goes to (559, 219).
  if (available.isValid()) move(available.center() - QPoint(size.width() / 2, size.height() / 2));
  // The maximized state is added after the resize, so the kept restored size stays the normal
  // size.
  if (kept && kept->maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::FormResize() {
  // Below the smallest width the window widens; below the smallest height it takes one a
  // little above it.
  constexpr int kRestoredHeight = 533;
  // A 500x400 window becomes 608x533. Resizing only on a change keeps the resize event this
  // triggers from repeating.
  int width = this->width();
  int height = this->height();
  if (width < kMinimumWidth) width = kMinimumWidth;
  if (height < kMinimumHeight) height = kRestoredHeight;
  if (width != this->width() || height != this->height()) resize(width, height);
}

}  // namespace dc::shell
