#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/card_run.h"
#include "core/document.h"
#include "core/run_context.h"
#include "core/run_model.h"
#include "core/series_key.h"
#include "shell/dialogs.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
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

class TForm2;

// A label that reports clicks, for the credit line.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> on_click;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The main window: the choice of action set, level and card range, the cards and answers
// panes, and the generate, save and print commands.
class TForm1 : public QMainWindow {
 public:
  // `settings_path` is the settings file read at start and written at close; `dialogs`,
  // when given, answers the save, print and error questions in place of the standard ones.
  explicit TForm1(const QString& settings_path, ShellDialogs* dialogs = nullptr,
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // Window state.
  int ActionType = 1;
  int Level = 1;
  int BegNumber = 1;
  int EndNumber = 1;

  // Event handlers.
  void FormCreate();
  void RadioButton1Click(int tag);
  void RadioButton8Click();
  void RadioButton9Click();
  void RadioButton10Click();
  void BitBtn1Click();
  void SpinEdit1Change();
  void BitBtn2Click();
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
  QString StatusText() const { return status_text_; }
  bool StatusTextShown() const { return status_shown_; }

  // The key of the run the panes show; none before a run, after a change of action set, or
  // when the run could not end.
  const std::optional<SeriesKey>& LastRunKey() const { return last_run_key_; }

  const Document& CardsDocument() const { return cards_; }
  const Document& AnswersDocument() const { return answers_; }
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
  class RunObserver;

  void BuildControls();
  QWidget* BuildRangeControls(QWidget* parent);
  QWidget* BuildLevelControls(QWidget* parent);
  QWidget* BuildActionControls(QWidget* parent);
  QWidget* BuildCreditLabel(QWidget* parent);
  QWidget* BuildGauge(QWidget* parent);
  void BuildPanes(QVBoxLayout* column);
  QLayout* BuildCommands(QWidget* parent);
  void ConnectHandlers();

  void SelectLevel(int level);
  void EnableSaveAndPrint(bool enabled);
  // Replaces the cards pane by centred description lines and empties the answers pane.
  void ShowDescription(const std::vector<std::string>& lines);
  void SetStatusText(const QString& text);
  void ShowStatusLine(bool shown);
  void RefreshCountLabel();
  void ShowDocuments();
  void ShowDocument(QPlainTextEdit* pane, const Document& document);
  // The action set of the checked action button, 0 when none is checked.
  int CheckedAction() const;

  QString settings_path_;
  std::unique_ptr<ShellDialogs> own_dialogs_;
  ShellDialogs* dialogs_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  RunContext run_context_;
  Document cards_;
  Document answers_;
  CardRunRequest shown_run_;  // the run whose cards and answers the panes show
  CardRun shown_model_;
  std::optional<SeriesKey> last_run_key_;
  std::optional<SeriesKey> entered_key_;  // the series typed in, while it is in force
  QString status_text_;
  bool status_shown_ = true;
};

}  // namespace dc::shell
