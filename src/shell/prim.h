#pragma once

// The main window. It keeps one dc::RunSession (core/session/run_session.h), the state the web page
// keeps too: the choices, the key in force, the run shown. The controls show the session; the
// handlers tell it what the teacher did and show what it decided.
//
//   FormCreate          what a killed write of the settings file left, removed; the choices of
//                       the settings file (settings.h) into the session; the general
//                       description (core/texts/descriptions.h) in the cards pane.
//   RadioButton1Click   an action set: the session drops its key and its run; the set's kinds.
//   RadioButton8Click,  a level: the session drops its key.
//   9.., 10..
//   SpinEdit1Change     the range typed, into the session; the count label.
//   BitBtn1Click        "Сформировать": RunSession::Decide applies the series rule
//                       (core/session/run_rules.h); a range beyond the series of the key in force
//                       is put to the teacher (ShellDialogs::Ask); MakeCardRun
//                       (core/run/run_model.h) makes the run, the session keeps it as the run
//                       shown, the panes show its documents (document_panel.h), the status line
//                       RunDoneText.
//   KeyButtonClick      "По ключу…": the key read (key_entry.h, core/series/series_key.h) is taken
//                       in by MakeSeries, which makes its series.
//   BitBtn2Click        "Сохранить": the RTF pair of the run shown (saving.h), named by
//                       core/documents/file_names.h, saved all or nothing (src/save).
//   MoodleButtonClick   "Для Moodle…": the run shown as a Moodle XML or GIFT file
//                       (moodle_export.h), saved all or nothing (src/save).
//   BitBtn3Click        "Печать": the documents of the run shown, printed (printing.h).
//   SheetsButtonClick   the sheets for cutting of the run shown (sheet_preview.h; the layout
//                       and its fit rule in sheet/plan/sheet_plan.h).
//   FormResize          the smallest size the window takes.
//   Timer1Timer         the blink of the status line (status_line.h).
//   Label5Click         the about panel (about.h).
//   FormClose           the choices into the settings file; the size, in a section of its own
//                       (window_size.h).
//
// Every text the window shows of its own comes from the catalogue (core/texts/texts.h), but for the
// fixed labels of its controls. The keys of the commands: command_keys.h.

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/documents/document.h"
#include "core/run/card_run.h"
#include "core/run/run_context.h"
#include "core/series/series_key.h"
#include "core/session/run_rules.h"
#include "core/session/run_session.h"
#include "shell/click_label.h"
#include "shell/dialogs.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTimer;
class QVBoxLayout;

namespace dc::shell {

class StatusLine;
class TForm2;

// The main window: the choice of action set, level and card range, the cards and answers
// panes, and the generate, save and print commands.
class TForm1 : public QMainWindow {
 public:
  // `settings_path` is the settings file read at start and written at close; `dialogs`,
  // when given, answers the save, print and error questions in place of the standard ones.
  explicit TForm1(const QString& settings_path, ShellDialogs* dialogs = nullptr,
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // The choices, as the session holds them.
  int ActionType() const { return session_.Choice().action; }
  int Level() const { return session_.Choice().level; }
  int BegNumber() const { return session_.Choice().first; }
  int EndNumber() const { return session_.Choice().last; }
  const RunSession& Session() const { return session_; }

  // Event handlers.
  void FormCreate();
  void RadioButton1Click(int tag);
  void RadioButton8Click();
  void RadioButton9Click();
  void RadioButton10Click();
  void BitBtn1Click();
  void SpinEdit1Change();
  void BitBtn2Click();
  void MoodleButtonClick();
  void BitBtn3Click();
  void SheetsButtonClick();
  void FormResize();
  void Timer1Timer();
  void Label5Click();
  void FormClose();
  // Asks for a series key and makes its cards.
  void KeyButtonClick();
  // Fills in the set, level and range from the key and makes the cards of its series. The key
  // stays in force while the set and level are its own: a range within its series then gives
  // exactly those cards of the series.
  void MakeSeries(const SeriesKey& key);

  // The text the status line shows (while the blink leaves it visible).
  QString StatusText() const;
  bool StatusTextShown() const;

  // The key of the run the panes show; none before a run, after a change of action set, or
  // when the run could not end.
  std::optional<SeriesKey> LastRunKey() const;

  // The documents the panes show, written anew from the run shown or the description.
  Document CardsDocument() const;
  Document AnswersDocument() const;
  QPrinter& Printer();

  // Controls.
  QWidget* Panel2 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label2 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  QLabel* Label1 = nullptr;
  QSpinBox* SpinEdit2 = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QRadioButton* RadioButton8 = nullptr;
  QRadioButton* RadioButton9 = nullptr;
  QRadioButton* RadioButton10 = nullptr;
  QButtonGroup* LevelGroup = nullptr;  // the three level buttons, numbered by level 1..3
  QGroupBox* GroupBox1 = nullptr;
  std::array<QRadioButton*, 7> ActionButtons{};  // RadioButton1 .. RadioButton7
  QButtonGroup* ActionGroup = nullptr;           // the action buttons, numbered by set 1..7
  QProgressBar* Gauge1 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label6 = nullptr;
  QPlainTextEdit* RichEdit1 = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Label7 = nullptr;
  QPlainTextEdit* RichEdit2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* MoodleButton = nullptr;  // "Для Moodle…": the run as questions for Moodle
  QPushButton* BitBtn3 = nullptr;
  QPushButton* KeyButton = nullptr;     // "По ключу…"
  QPushButton* SheetsButton = nullptr;  // the sheets for cutting: preview, print, PDF
  QStatusBar* StatusBar1 = nullptr;
  QTimer* Timer1 = nullptr;
  ClickLabel* Label5 = nullptr;
  TForm2* Form2 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The controls and their layout (main_window_layout.cpp).
  void BuildControls();
  QWidget* BuildRangeControls(QWidget* parent);
  QWidget* BuildLevelControls(QWidget* parent);
  QWidget* BuildActionControls(QWidget* parent);
  QWidget* BuildCreditLabel(QWidget* parent);
  void BuildPanes(QVBoxLayout* column);
  QLayout* BuildCommands(QWidget* parent);
  // The size the window opens at: the one kept in the settings file, or one to suit the screen.
  void PlaceWindow();

  void ConnectHandlers();
  void SelectLevel(int level);
  // The run the choice gives under the key in force; nothing when the session refuses it and
  // the teacher does not take the way out.
  std::optional<CardRunRequest> RunToMake();
  void MakeRun(const CardRunRequest& request);
  void EnableSaveAndPrint(bool enabled);
  // Shows the description lines in the cards pane and empties the answers pane.
  void ShowDescription(const std::vector<std::string>& lines);
  void SetStatusText(const QString& text);
  void RefreshCountLabel();

  QString settings_path_;
  std::unique_ptr<ShellDialogs> own_dialogs_;
  ShellDialogs* dialogs_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<StatusLine> status_;
  RunContext run_context_;
  RunSession session_;
  // What the cards pane shows while no run is shown.
  const std::vector<std::string>* description_ = nullptr;
};

}  // namespace dc::shell
