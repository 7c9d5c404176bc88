#include "shell/prim.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/card_run.h"
#include "core/descriptions.h"
#include "core/file_names.h"
#include "core/run_model.h"
#include "generators/dispatch_table.h"
#include "shell/about.h"
#include "shell/document_pane.h"
#include "shell/document_view.h"
#include "shell/key_entry.h"
#include "shell/printing.h"
#include "shell/recent_folder.h"
#include "shell/saving.h"
#include "shell/settings.h"
#include "shell/sheet_preview.h"
#include "shell/status_texts.h"

namespace dc::shell {
namespace {

constexpr int kDesignWidth = 608;
constexpr int kDesignHeight = 532;
constexpr int kMinimumWidth = 608;
constexpr int kMinimumHeight = 528;
constexpr int kRestoredHeight = 533;
constexpr int kBlinkMilliseconds = 500;
constexpr int kProgressRepaintMilliseconds = 50;
constexpr int kLargestCardNumber = 9999;

const char* const kActionTexts[7] = {"Сложение",    "Вычитание", "Сложение и вычитание",
                                     "Умножение",   "Деление",   "Умножение и деление",
                                     "Все действия"};

QString Text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QSpinBox* MakeRangeField(const char* name, QWidget* parent) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(Text(name));
  field->setRange(1, kLargestCardNumber);
  field->setValue(1);
  field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  field->setKeyboardTracking(true);
  return field;
}

// A radio button numbered `id` in `group`, named after its control (RadioButton<number>).
QRadioButton* AddChoice(QButtonGroup& group, QBoxLayout& layout, const QString& text, int number,
                        int id) {
  auto* button = new QRadioButton(text, layout.parentWidget());
  button->setObjectName(QStringLiteral("RadioButton%1").arg(number));
  group.addButton(button, id);
  layout.addWidget(button);
  return button;
}

// Leaves no button of the exclusive group checked.
void UncheckAll(QButtonGroup& group) {
  group.setExclusive(false);
  for (auto* button : group.buttons()) button->setChecked(false);
  group.setExclusive(true);
}

// A pane of the right-hand side: a title above a read-only text view.
QFrame* MakePane(const char* name, const char* title_name, const char* edit_name,
                 const QString& title, QLabel** label, QPlainTextEdit** edit) {
  auto* pane = new QFrame;
  pane->setObjectName(Text(name));
  pane->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(2);
  *label = new QLabel(title, pane);
  (*label)->setObjectName(Text(title_name));
  (*label)->setAlignment(Qt::AlignHCenter);
  QFont title_font = (*label)->font();
  title_font.setBold(true);
  (*label)->setFont(title_font);
  *edit = new DocumentPane(pane);
  (*edit)->setObjectName(Text(edit_name));
  (*edit)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  (*edit)->setFont(PaneFont());
  (*edit)->document()->setDefaultFont(PaneFont());
  (*edit)->setEnabled(false);
  layout->addWidget(*label);
  layout->addWidget(*edit, 1);
  return pane;
}

// A vertical bar filled from the bottom, with the percentage written across it in the colour
// that stands out against whichever part, filled or empty, lies behind each letter.
class GaugeBar : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const QRect area = rect().adjusted(1, 1, -1, -1);
    const QColor bar(0, 0, 128);
    const QColor empty(Qt::white);
    const int span = maximum() - minimum();
    const double share = span > 0 ? double(value() - minimum()) / span : 0.0;
    const int filled = static_cast<int>(area.height() * share + 0.5);
    const QRect lower(area.left(), area.bottom() - filled + 1, area.width(), filled);
    const QRect upper(area.left(), area.top(), area.width(), area.height() - filled);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(upper, empty);
    painter.fillRect(lower, bar);
    const QString text = QString::number(static_cast<int>(share * 100)) + QLatin1Char('%');
    painter.setClipRect(upper);
    painter.setPen(bar);
    painter.drawText(area, Qt::AlignCenter, text);
    painter.setClipRect(lower);
    painter.setPen(empty);
    painter.drawText(area, Qt::AlignCenter, text);
  }
};

}  // namespace

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      on_click) {
    on_click();
  }
}

// Shows the progress of a card run; repaints the bar at most every few tens of milliseconds,
// since the run holds the event loop until it ends.
class TForm1::RunObserver : public CardRunObserver {
 public:
  explicit RunObserver(TForm1& form) : form_(form) { clock_.start(); }

  void RunStarting() override {
    form_.Label6->setText(Text("Карточки"));
    form_.Timer1->stop();
    form_.ShowStatusLine(true);
  }
  void ProgressMaximum(int maximum) override {
    form_.Gauge1->setMaximum(maximum);
    form_.Gauge1->setValue(0);
  }
  void ProgressPosition(int position) override {
    position_ = position;
    if (clock_.elapsed() >= kProgressRepaintMilliseconds) {
      Update();
      clock_.restart();
    }
  }
  void Update() {
    if (position_ <= form_.Gauge1->maximum()) form_.Gauge1->setValue(position_);
    form_.Gauge1->repaint();
  }

 private:
  TForm1& form_;
  QElapsedTimer clock_;
  int position_ = 0;
};

TForm1::TForm1(const QString& settings_path, ShellDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), settings_path_(settings_path), dialogs_(dialogs) {
  if (!dialogs_) {
    own_dialogs_ = std::make_unique<StandardDialogs>(settings_path_);
    dialogs_ = own_dialogs_.get();
  }
  BuildControls();
  FormCreate();
}

TForm1::~TForm1() = default;

QPrinter& TForm1::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetUpPrintPage(*printer_);  // so that the print dialog shows the margins used
  }
  return *printer_;
}

void TForm1::BuildControls() {
  setObjectName(Text("Form1"));
  setWindowTitle(Text("Десятичные дроби: карточки с примерами"));

  auto* central = new QWidget(this);
  central->setObjectName(Text("Form1Client"));
  setCentralWidget(central);
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(6, 6, 6, 6);
  columns->setSpacing(6);

  // Left: range, level, action set and the credit line.
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(BuildRangeControls(central));
  left->addWidget(BuildLevelControls(central));
  left->addWidget(BuildActionControls(central));
  left->addStretch(1);
  left->addWidget(BuildCreditLabel(central));
  columns->addLayout(left);

  // The progress of a card run, between the choices and the panes.
  columns->addWidget(BuildGauge(central));

  // Right: the cards above, the answers below, the commands under them.
  auto* right = new QVBoxLayout;
  right->setSpacing(4);
  BuildPanes(right);
  right->addLayout(BuildCommands(central));
  columns->addLayout(right, 1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(Text("StatusBar1"));
  setStatusBar(StatusBar1);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(Text("Timer1"));
  Timer1->setInterval(kBlinkMilliseconds);

  Form2 = new TForm2(this);
  Form2->hide();

  resize(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->availableGeometry();
    move(desktop.center() - QPoint(kDesignWidth / 2, kDesignHeight / 2));
  }

  ConnectHandlers();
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
  Label3 = new QLabel(Text("Всего карточек:  1"), GroupBox2);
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
  RadioButton8 = AddChoice(*LevelGroup, *levels, Text("простой"), 8, 1);
  RadioButton9 = AddChoice(*LevelGroup, *levels, Text("средний"), 9, 2);
  RadioButton10 = AddChoice(*LevelGroup, *levels, Text("сложный"), 10, 3);
  return GroupBox3;
}

QWidget* TForm1::BuildActionControls(QWidget* parent) {
  GroupBox1 = new QGroupBox(Text("Действия"), parent);
  GroupBox1->setObjectName(Text("GroupBox1"));
  auto* actions = new QVBoxLayout(GroupBox1);
  actions->setSpacing(2);
  ActionGroup = new QButtonGroup(this);
  for (int action = 1; action <= 7; ++action) {
    ActionButtons[action - 1] =
        AddChoice(*ActionGroup, *actions, Text(kActionTexts[action - 1]), action, action);
  }
  return GroupBox1;
}

QWidget* TForm1::BuildCreditLabel(QWidget* parent) {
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

QWidget* TForm1::BuildGauge(QWidget* parent) {
  Gauge1 = new GaugeBar(parent);
  Gauge1->setObjectName(Text("Gauge1"));
  Gauge1->setOrientation(Qt::Vertical);
  Gauge1->setRange(0, 100);
  Gauge1->setValue(0);
  Gauge1->setTextVisible(true);
  QFont gauge_font = Gauge1->font();
  gauge_font.setPointSizeF(gauge_font.pointSizeF() * 0.85);
  Gauge1->setFont(gauge_font);
  Gauge1->setFixedWidth(QFontMetrics(gauge_font).horizontalAdvance(QStringLiteral("100%")) + 8);
  return Gauge1;
}

void TForm1::BuildPanes(QVBoxLayout* column) {
  Panel1 = MakePane("Panel1", "Label6", "RichEdit1", Text("Карточки"), &Label6, &RichEdit1);
  Panel3 = MakePane("Panel3", "Label7", "RichEdit2", Text("Ответы"), &Label7, &RichEdit2);
  Panel3->setFixedHeight(150);
  column->addWidget(Panel1, 1);
  column->addWidget(Panel3);
}

QLayout* TForm1::BuildCommands(QWidget* parent) {
  auto* commands = new QHBoxLayout;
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
  SheetsButton = MakeSheetsButton(parent);
  for (auto* button : {BitBtn1, BitBtn2, BitBtn3, SheetsButton}) {
    button->setEnabled(false);
    commands->addWidget(button);
  }
  BitBtn2->setAccessibleName(Text("Сохранить"));
  BitBtn3->setAccessibleName(Text("Печать"));
  commands->addStretch(1);
  KeyButton = new QPushButton(Text("По &ключу…"), parent);
  KeyButton->setObjectName(Text("KeyButton"));
  KeyButton->setToolTip(Text("Снова сформировать карточки по ключу серии"));
  KeyButton->setIcon(QIcon::fromTheme(Text("edit-find")));
  commands->addWidget(KeyButton);
  return commands;
}

void TForm1::ConnectHandlers() {
  connect(SpinEdit1, &QSpinBox::textChanged, this, [this] { SpinEdit1Change(); });
  connect(SpinEdit2, &QSpinBox::textChanged, this, [this] { SpinEdit1Change(); });
  connect(ActionGroup, &QButtonGroup::idToggled, this, [this](int action, bool checked) {
    if (checked) RadioButton1Click(action);
  });
  connect(LevelGroup, &QButtonGroup::idToggled, this, [this](int level, bool checked) {
    if (!checked) return;
    switch (level) {
      case 1:
        RadioButton8Click();
        break;
      case 2:
        RadioButton9Click();
        break;
      default:
        RadioButton10Click();
        break;
    }
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(KeyButton, &QPushButton::clicked, this, [this] { KeyButtonClick(); });
  connect(SheetsButton, &QPushButton::clicked, this, [this] { SheetsButtonClick(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Label5->on_click = [this] { Label5Click(); };
}

void TForm1::FormCreate() {
  const Settings settings = LoadSettings(settings_path_);
  ActionType = settings.ActionType;
  EndNumber = settings.EndNumber;
  BegNumber = settings.BegNumber;
  Level = settings.Level;

  Label6->setText(Text("Описание"));

  // Both stored numbers go into the fields: the change handler of the first field reads the
  // second one back too, so the stored last number is taken before it can be overwritten.
  const int beg_number = BegNumber;
  const int end_number = EndNumber;
  SpinEdit1->setValue(beg_number);
  SpinEdit1Change();
  SpinEdit2->setValue(end_number);
  SpinEdit1Change();

  UncheckAll(*ActionGroup);
  if (auto* button = ActionGroup->button(ActionType)) button->setChecked(true);

  ShowStatusLine(true);
  SetStatusText(Text("Выберите действие."));
  Timer1->start();

  RefreshCountLabel();

  UncheckAll(*LevelGroup);
  LevelGroup->button(Level == 1 || Level == 2 ? Level : 3)->setChecked(true);

  ShowDescription(GeneralDescription());
  RichEdit1->setEnabled(true);
}

void TForm1::RadioButton1Click(int tag) {
  entered_key_.reset();
  Label6->setText(Text("Виды примеров"));
  ShowDescription(KindDescription(tag));
  BitBtn1->setEnabled(true);
  EnableSaveAndPrint(false);
  ActionType = tag;
  SetStatusText(Text("Нажмите кнопку Сформировать."));
}

void TForm1::RadioButton8Click() {
  SelectLevel(1);
}

void TForm1::RadioButton9Click() {
  SelectLevel(2);
}

void TForm1::RadioButton10Click() {
  SelectLevel(3);
}

void TForm1::SelectLevel(int level) {
  entered_key_.reset();
  Level = level;
  EnableSaveAndPrint(false);
}

void TForm1::BitBtn1Click() {
  SpinEdit1->interpretText();
  SpinEdit2->interpretText();
  CardRunRequest request;
  request.action = CheckedAction();
  if (request.action == 0) return;  // no action set chosen yet
  request.level = Level;
  request.beg_number = SpinEdit1->value();
  request.end_number = SpinEdit2->value();
  request.make_example = MakeExample;
  if (entered_key_) {
    const SeriesKey& key = *entered_key_;
    if (key.action == request.action && key.level == request.level &&
        key.first_card <= request.beg_number && request.end_number <= key.last_card) {
      request.seed = key.seed;
      request.series_first = key.first_card;
      request.series_last = key.last_card;
    } else if (request.beg_number <= request.end_number) {
      // A range outside the series: a new series, as random as any.
      entered_key_.reset();
    }
  }

  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunObserver observer(*this);
  CardRun run = MakeCardRun(request, run_context_, &observer);
  const CardRunResult result{run.outcome, run.error, run.seed, run.key};
  // A reversed range leaves everything as it was: nothing to show again.
  if (result.outcome != CardRunOutcome::kNothingToDo) {
    shown_run_ = request;
    last_run_key_ = result.outcome == CardRunOutcome::kCompleted ? result.key : std::nullopt;
    WriteRunDocuments(run, cards_, answers_);
    shown_model_ = std::move(run);
    observer.Update();
    ShowDocuments();
  }
  QApplication::restoreOverrideCursor();

  switch (result.outcome) {
    case CardRunOutcome::kNothingToDo:
      SetStatusText(Text("Начальный № больше конечного: карточки не сформированы."));
      return;
    case CardRunOutcome::kFailed:
      dialogs_->ShowError(this, QString::fromStdString(result.error));
      return;
    case CardRunOutcome::kCompleted:
      break;
  }
  RichEdit1->setEnabled(true);
  RichEdit2->setEnabled(true);
  EnableSaveAndPrint(true);
  SetStatusText(RunDoneText(request.beg_number, request.end_number, result.key));
}

void TForm1::KeyButtonClick() {
  if (const auto key = AskSeriesKey(this)) MakeSeries(*key);
}

void TForm1::MakeSeries(const SeriesKey& key) {
  // Choosing the set and level drops any key in force, so the new one is taken after them.
  if (auto* button = ActionGroup->button(key.action)) button->setChecked(true);
  if (auto* button = LevelGroup->button(key.level)) button->setChecked(true);
  SpinEdit1->setValue(key.first_card);
  SpinEdit2->setValue(key.last_card);
  entered_key_ = key;
  BitBtn1Click();
}

void TForm1::SpinEdit1Change() {
  const QString first = SpinEdit1->cleanText();
  const QString second = SpinEdit2->cleanText();
  bool ok = false;
  if (!first.isEmpty()) {
    const int value = first.toInt(&ok);
    if (ok) BegNumber = value;
  }
  if (!second.isEmpty()) {
    const int value = second.toInt(&ok);
    if (ok) EndNumber = value;
  }
  RefreshCountLabel();
}

void TForm1::BitBtn2Click() {
  // The names tell what the documents hold, whatever the fields say by now.
  const QString base = QString::fromStdString(SavedFilesBaseName(
      shown_run_.action, shown_run_.beg_number, shown_run_.end_number, shown_run_.level));
  SaveDocuments(this, *dialogs_, cards_, answers_, base);
}

void TForm1::BitBtn3Click() {
  const PrintOutcome outcome =
      PrintDocuments(this, *dialogs_, Printer(), cards_, answers_, RichEdit1->font());
  if (outcome.printed) SetStatusText(PrintDoneText(outcome));
}

void TForm1::SheetsButtonClick() {
  const QString base = QString::fromStdString(SavedFilesBaseName(
      shown_run_.action, shown_run_.beg_number, shown_run_.end_number, shown_run_.level));
  const QString key =
      last_run_key_ ? QString::fromStdString(FormatSeriesKey(*last_run_key_)) : QString();
  auto* preview = new SheetPreview(shown_model_, base, *dialogs_, this);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->open();
}

void TForm1::FormResize() {
  int width = this->width();
  int height = this->height();
  if (width < kMinimumWidth) width = kMinimumWidth;
  if (height < kMinimumHeight) height = kRestoredHeight;
  if (width != this->width() || height != this->height()) resize(width, height);
}

void TForm1::Timer1Timer() {
  ShowStatusLine(!status_shown_);
}

void TForm1::Label5Click() {
  Form2->ShowOver();
}

void TForm1::FormClose() {
  SaveSettings(settings_path_, Settings{ActionType, BegNumber, EndNumber, Level});
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  Form2->hide();
  event->accept();
}

void TForm1::SetStatusText(const QString& text) {
  status_text_ = text;
  if (status_shown_) StatusBar1->showMessage(status_text_);
}

void TForm1::ShowStatusLine(bool shown) {
  status_shown_ = shown;
  if (shown) {
    StatusBar1->showMessage(status_text_);
  } else {
    StatusBar1->clearMessage();
  }
}

void TForm1::RefreshCountLabel() {
  bool first_ok = false;
  bool second_ok = false;
  const int first = SpinEdit1->cleanText().toInt(&first_ok);
  const int last = SpinEdit2->cleanText().toInt(&second_ok);
  // While a field is being retyped and holds no number the label keeps what it said.
  if (!first_ok || !second_ok) return;
  const int count = last - first + 1;
  Label3->setText(Text("Всего карточек:  ") + QString::number(count > 0 ? count : 0));
}

void TForm1::ShowDocuments() {
  ShowDocument(RichEdit1, cards_);
  ShowDocument(RichEdit2, answers_);
}

void TForm1::ShowDocument(QPlainTextEdit* pane, const Document& document) {
  // The old text goes before the new one is built, so a long run never holds both.
  const QPointer<QTextDocument> old = pane->document();
  pane->setDocument(nullptr);
  if (old && old->parent() == pane) delete old;
  pane->setDocument(ToTextDocument(document, pane->font(), pane));
}

void TForm1::ShowDescription(const std::vector<std::string>& lines) {
  cards_.Clear();
  answers_.Clear();
  last_run_key_.reset();
  cards_.SetAlignment(Alignment::kCenter);
  cards_.SetStyle(TextStyle::kRegular);
  for (const auto& line : lines) cards_.AppendLine(line);
  ShowDocuments();
}

void TForm1::EnableSaveAndPrint(bool enabled) {
  BitBtn2->setEnabled(enabled);
  BitBtn3->setEnabled(enabled);
  SheetsButton->setEnabled(enabled);
}

int TForm1::CheckedAction() const {
  return std::max(ActionGroup->checkedId(), 0);
}

}  // namespace dc::shell
