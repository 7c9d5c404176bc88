#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "core/run/run_model.h"
#include "sheet/paint/sheet_layout.h"
#include "shell/preview_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace dc::shell {

class SheetPageView;
class ShellDialogs;

// The sheets for cutting of the run the panes show: the pages as they will be printed, their
// settings (cards per page, type size, the name line, the key on the cards, the title of the
// work, answer blanks, the answers in blocks or as a table, the check address of the QR codes,
// paper and margins), and the two actions, printing (the cards, then the answers as a second
// job) and saving both sheets as PDF files. It asks its questions (the file, the printer, the
// paper) through the window's dialogs. Its choices and size are kept in the settings file
// (preview_settings.h) when it closes, and it opens with them.
class SheetPreview : public QDialog {
 public:
  // `run` holds the cards of both sheets and their key, `base_name` is the start of the saved
  // files' names, `settings_path` the settings file its choices are kept in (none: not kept).
  SheetPreview(const CardRun& run, const QString& base_name, ShellDialogs& dialogs,
               const QString& settings_path, QWidget* parent = nullptr);
  ~SheetPreview() override;

  const sheet::SheetLayout& Layout() const { return *layout_; }
  sheet::SheetKind ShownSheet() const;
  // The answers sheet as the choices give it: in blocks or as the marking table.
  sheet::SheetKind AnswersSheet() const;
  // The choices as the settings file keeps them.
  PreviewChoices Choices() const;

  void done(int result) override;

  // "Печать": asks for the printer, then prints the two sheets.
  void PrintSheets();
  // "Сохранить PDF": asks for the cards file; the answers go beside it (dc::AnswersFileBeside).
  void SavePdf();
  // Writes both PDF files, the answers beside the cards, all or nothing as the command line
  // saves its pair, showing the progress of a long run. False when it failed (`error` says
  // why) or was cancelled (`error` left empty).
  bool WritePdfPair(const QString& cards_path, QString* error);

  // Controls.
  QComboBox* PerPageChoice = nullptr;
  QComboBox* FontSizeChoice = nullptr;
  QCheckBox* NameLineBox = nullptr;
  QCheckBox* KeyOnCardsBox = nullptr;
  QLineEdit* TitleField = nullptr;
  QCheckBox* AnswerBlanksBox = nullptr;
  QComboBox* AnswersFormChoice = nullptr;  // "блоками", "таблицей"
  QLineEdit* CheckAddressField = nullptr;
  QLabel* CheckAddressMessage = nullptr;  // why the address is refused
  QPushButton* PageSetupButton = nullptr;
  QLabel* FitLabel = nullptr;
  QPushButton* TakeFittingButton = nullptr;
  QComboBox* SheetChoice = nullptr;
  QSpinBox* PageField = nullptr;
  QLabel* PageCountLabel = nullptr;
  SheetPageView* PageView = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* SavePdfButton = nullptr;
  QLabel* StatusLabel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildAnswersFormChoice();
  void PlaceDialog();
  void Relayout();
  // The choices kept in the settings file, with the size when the preview was shown.
  void Keep();
  void ShowPage(int page);
  // Runs `paint` (given a page progress function) under a progress dialog of `pages` steps.
  bool WithProgress(int pages, const std::function<bool(const std::function<bool(int)>&)>& paint);

  const CardRun& run_;
  sheet::SheetSettings settings_;
  std::unique_ptr<sheet::SheetLayout> layout_;
  std::unique_ptr<QPrinter> printer_;
  QString base_name_;
  ShellDialogs& dialogs_;
  QString settings_path_;
  bool answers_table_ = false;
  bool address_refused_ = false;
  bool shown_ = false;
  int largest_fitting_ = 0;
};

// The window's button that opens the sheets: an icon, a Russian hint, reached by Tab.
QPushButton* MakeSheetsButton(QWidget* parent);

}  // namespace dc::shell
