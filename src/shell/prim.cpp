/*
 * Handles the main window's events: each handler passes what the teacher did to the RunSession,
 * which holds the choices, the key in force and the run shown, and then sets the controls from
 * what it decided. The constructor builds the controls, places the window and connects the signals
 * before FormCreate loads the settings into the session, so setting the controls there also runs
 * their handlers. A run is made by BitBtn1Click, which calls RunToMake to get a decision and
 * MakeRun to show it; the save, Moodle, print and sheets commands then read the run shown and do
 * nothing while there is none.
 */
#include "shell/prim.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <variant>

#include "core/documents/file_names.h"
#include "core/run/run_model.h"
#include "core/texts/descriptions.h"
#include "generators/dispatch_table.h"
#include "shell/about.h"
#include "shell/document_panel.h"
#include "shell/key_entry.h"
#include "shell/moodle_export.h"
#include "shell/printing.h"
#include "shell/recent_folder.h"
#include "shell/run_progress.h"
#include "shell/saving.h"
#include "shell/settings.h"
#include "shell/sheet_preview.h"
#include "shell/shown_documents.h"
#include "shell/shown_text.h"
#include "shell/status_line.h"
#include "shell/status_texts.h"
#include "shell/window_size.h"

namespace dc::shell {
namespace {

// Leaves no button of the exclusive group checked.
void UncheckAll(QButtonGroup& group) {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
  // unchecking and then restored.
  group.setExclusive(false);
  for (auto* button : group.buttons()) button->setChecked(false);
  group.setExclusive(true);
}

// The number a range field shows, while it shows one.
std::optional<int> FieldNumber(const QSpinBox& field) {
  bool ok = false;
  // cleanText drops any prefix and suffix; toInt fails on an empty or partial entry such as a lone
  // minus sign.
  const int value = field.cleanText().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

TForm1::TForm1(const QString& settings_path, ShellDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), settings_path_(settings_path), dialogs_(dialogs) {
  // With no dialogs given, the window owns standard ones, and dialogs_ points at whichever set is
  // in use.
  if (!dialogs_) {
    own_dialogs_ = std::make_unique<StandardDialogs>(settings_path_);
    dialogs_ = own_dialogs_.get();
  }
  BuildControls();
  PlaceWindow();
  ConnectHandlers();
  // FormCreate runs after ConnectHandlers, so the controls it sets run their handlers too.
  FormCreate();
}

TForm1::~TForm1() = default;

// The printer is made on first use and then kept, so whatever is chosen in the print dialog
// carries over to the next print.
QPrinter& TForm1::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetUpPrintPage(*printer_);  // so that the print dialog shows the margins used
  }
  return *printer_;
}

void TForm1::ConnectHandlers() {
  // Both fields go to one handler because it reads both of them back.
  connect(SpinEdit1, &QSpinBox::textChanged, this, [this] { SpinEdit1Change(); });
  connect(SpinEdit2, &QSpinBox::textChanged, this, [this] { SpinEdit1Change(); });
  // idToggled fires both for the button that turns off and for the one that turns on; only the one
  // turned on acts.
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
      // Any id other than 1 or 2 selects level 3.
      default:
        RadioButton10Click();
        break;
    }
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(MoodleButton, &QPushButton::clicked, this, [this] { MoodleButtonClick(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(KeyButton, &QPushButton::clicked, this, [this] { KeyButtonClick(); });
  connect(SheetsButton, &QPushButton::clicked, this, [this] { SheetsButtonClick(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Label5->on_click = [this] { Label5Click(); };
}

void TForm1::FormCreate() {
  RemoveSettingsLeftovers(settings_path_);
  const Settings settings = LoadSettings(settings_path_);
  // The values read stand until a control is set: an action set the buttons do not have
  // stays chosen, and is written back at close.
  session_.ChooseAction(settings.ActionType);
  session_.ChooseLevel(settings.Level);

  Label6->setText(ShownText(TextId::kDescriptionTitle));

  // Each field's change reads both fields back, so both stored numbers are taken before
  // either field is set.
  SpinEdit1->setValue(settings.BegNumber);
  SpinEdit1Change();
  SpinEdit2->setValue(settings.EndNumber);
  SpinEdit1Change();

  // When the stored action has no button, button() returns null and no action button is left
  // checked.
  UncheckAll(*ActionGroup);
  if (auto* button = ActionGroup->button(ActionType())) button->setChecked(true);

  status_->Show(true);
  SetStatusText(ShownText(TextId::kChooseAction));
  Timer1->start();

  RefreshCountLabel();

  UncheckAll(*LevelGroup);
  // Clamped because button() gives null for any other id; a stored 0 checks the level 1 button,
  // and through the connected handler the session's level becomes 1.
  LevelGroup->button(std::clamp(Level(), 1, 3))->setChecked(true);

  ShowDescription(GeneralDescription());
  RichEdit1->setEnabled(true);
}

void TForm1::RadioButton1Click(int tag) {
  session_.ChooseAction(tag);
  Label6->setText(ShownText(TextId::kKindsTitle));
  ShowDescription(KindDescription(tag));
  BitBtn1->setEnabled(true);
  // The commands stay off until a new run is made for the chosen set.
  EnableSaveAndPrint(false);
  SetStatusText(ShownText(TextId::kPressMake));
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
  session_.ChooseLevel(level);
  // The level changed, so the commands stay off until the next run.
  EnableSaveAndPrint(false);
}

void TForm1::BitBtn1Click() {
  // Commits any number typed but not yet confirmed, so the decision uses what the fields show.
  SpinEdit1->interpretText();
  SpinEdit2->interpretText();
  if (const auto request = RunToMake()) MakeRun(*request);
}

std::optional<CardRunRequest> TForm1::RunToMake() {
  RunDecision decision = session_.Decide(std::nullopt, MakeExample);
  if (const auto* refusal = std::get_if<RunRefusal>(&decision)) {
    // Any refusal other than leaving the series is only reported. Leaving the series is put to the
    // teacher, and if the teacher agrees the series is left and the decision is made again; a
    // second refusal is reported as well.
    if (refusal->reason != RefusalReason::kOutsideSeries) {
      SetStatusText(QString::fromStdString(refusal->Text()));
      return std::nullopt;
    }
    if (!dialogs_->Ask(this, LeavingSeriesText(*refusal), ShownText(TextId::kMakeNewSeries))) {
      return std::nullopt;
    }
    session_.LeaveSeries();
    decision = session_.Decide(std::nullopt, MakeExample);
    if (const auto* again = std::get_if<RunRefusal>(&decision)) {
      SetStatusText(QString::fromStdString(again->Text()));
      return std::nullopt;
    }
  }
  // No refusal is left at this point, so the decision holds the request.
  return std::get<CardRunRequest>(decision);
}

void TForm1::MakeRun(const CardRunRequest& request) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The callback sets the cards title, stops the status blink and leaves the status line shown.
  RunProgress progress(*Gauge1, [this] {
    Label6->setText(ShownText(TextId::kCardsTitle));
    Timer1->stop();
    status_->Show(true);
  });
  // The panes' old texts go only once the new run is made, just before its texts are written:
  // the new texts then take the memory the old ones leave, which is cheaper than fresh memory.
  session_.Show(MakeCardRun(request, run_context_, &progress));
  progress.Update();
  const CardRun& run = *session_.Shown();
  ShowInPanes(*RichEdit1, *RichEdit2, run);
  // The cursor is restored before any error dialog, so the dialog does not open under the wait
  // cursor.
  QApplication::restoreOverrideCursor();

  // A run that did not complete is still shown in the panes, but only its error is reported, and
  // the panes and commands are not enabled here.
  if (!run.Completed()) {
    dialogs_->ShowError(this, QString::fromStdString(run.error));
    return;
  }
  RichEdit1->setEnabled(true);
  RichEdit2->setEnabled(true);
  EnableSaveAndPrint(true);
  SetStatusText(QString::fromStdString(session_.ShownStatusText()));
}

void TForm1::KeyButtonClick() {
  if (const auto key = AskSeriesKey(this)) MakeSeries(*key);
}

void TForm1::MakeSeries(const SeriesKey& key) {
  // A key whose action or level has no button leaves that choice as it was.
  if (auto* button = ActionGroup->button(key.action)) button->setChecked(true);
  if (auto* button = LevelGroup->button(key.level)) button->setChecked(true);
  // Each setValue fires SpinEdit1Change, so the session's range follows the key.
  SpinEdit1->setValue(key.first_card);
  SpinEdit2->setValue(key.last_card);
  // Choosing the set and level drops any key in force, so the new one is taken after them.
  session_.TakeKey(key);
  // Makes the run with the key in force.
  BitBtn1Click();
}

void TForm1::SpinEdit1Change() {
  // While a field is being retyped and shows no number, the range keeps its number.
  session_.ChooseRange(FieldNumber(*SpinEdit1).value_or(BegNumber()),
                       FieldNumber(*SpinEdit2).value_or(EndNumber()));
  RefreshCountLabel();
}

void TForm1::BitBtn2Click() {
  const CardRun* run = session_.Shown();
  if (!run) return;
  // An empty result means nothing was saved, and the status line is left as it was.
  if (const QString saved = SaveRun(this, *dialogs_, *run); !saved.isEmpty()) SetStatusText(saved);
}

void TForm1::MoodleButtonClick() {
  const CardRun* run = session_.Shown();
  if (!run) return;
  if (const auto saved = ExportForMoodle(this, *dialogs_, *run)) SetStatusText(*saved);
}

void TForm1::BitBtn3Click() {
  const CardRun* run = session_.Shown();
  if (!run) return;
  // The documents are written anew from the run on each print.
  const ShownDocuments documents = DocumentsOfRun(*run);
  const PrintOutcome outcome = PrintDocuments(this, *dialogs_, Printer(), documents.cards,
                                              documents.answers, RichEdit1->font());
  if (outcome.printed) SetStatusText(PrintDoneText(outcome));
}

void TForm1::SheetsButtonClick() {
  const CardRun* shown = session_.Shown();
  if (!shown) return;
  // The base name is built from the run's set, range and level.
  const QString base = QString::fromStdString(
      SavedFilesBaseName(shown->action, shown->first, shown->last, shown->level));
  auto* preview = new SheetPreview(*shown, base, *dialogs_, settings_path_, this);
  // The preview is deleted when it closes rather than living as long as the window does.
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->open();
}

void TForm1::Timer1Timer() {
  // Each tick flips the status line's visibility, which gives the blink.
  status_->Show(!status_->Shown());
}

void TForm1::Label5Click() {
  Form2->ShowOver();
}

void TForm1::FormClose() {
  // The choices are written even when the window was never shown.
  SaveSettings(settings_path_, Settings{ActionType(), BegNumber(), EndNumber(), Level()});
  // A window never shown was left at no size of the teacher's.
  if (!isVisible()) return;
  // A maximized window stores the size it returns to, for example 900×600 rather than the screen's
  // size, with the maximized flag set.
  const QSize normal =
      isMaximized() && normalGeometry().isValid() ? normalGeometry().size() : size();
  KeepWindowSize(settings_path_, WindowSize{normal.width(), normal.height(), isMaximized()});
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  // The about panel is hidden along with the main window.
  Form2->hide();
  event->accept();
}

QString TForm1::StatusText() const {
  return status_->Text();
}

bool TForm1::StatusTextShown() const {
  return status_->Shown();
}

std::optional<SeriesKey> TForm1::LastRunKey() const {
  const CardRun* run = session_.Shown();
  // A run that did not complete gives no key.
  if (!run || !run->Completed()) return std::nullopt;
  return run->key;
}

Document TForm1::CardsDocument() const {
  if (const CardRun* run = session_.Shown()) return DocumentsOfRun(*run).cards;
  // This relies on ShowDescription having run, as FormCreate does.
  return DocumentsOfDescription(*description_).cards;
}

Document TForm1::AnswersDocument() const {
  if (const CardRun* run = session_.Shown()) return DocumentsOfRun(*run).answers;
  return Document();
}

void TForm1::SetStatusText(const QString& text) {
  status_->SetText(text);
}

void TForm1::RefreshCountLabel() {
  // For example, a range of 5 to 12 gives a count of 8; an end below the beginning shows 0.
  const int count = EndNumber() - BegNumber() + 1;
  Label3->setText(ShownText(TextId::kCardCount, {std::max(count, 0)}));
}

void TForm1::ShowDescription(const std::vector<std::string>& lines) {
  // Only a pointer is kept, so the lines must outlive the window's later use of them in
  // CardsDocument.
  description_ = &lines;
  ShowInPanes(*RichEdit1, *RichEdit2, lines);
}

void TForm1::EnableSaveAndPrint(bool enabled) {
  // All four commands work on the run shown, so they are turned on and off together.
  BitBtn2->setEnabled(enabled);
  MoodleButton->setEnabled(enabled);
  BitBtn3->setEnabled(enabled);
  SheetsButton->setEnabled(enabled);
}

}  // namespace dc::shell
