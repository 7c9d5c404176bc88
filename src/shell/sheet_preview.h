#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "core/run_model.h"
#include "sheet/sheet_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace dc::shell {

class SheetPageView;

// The sheets for cutting of the run the panes show: the pages as they will be printed, their
// settings (cards per page, type size, the name line, paper and margins), and the two actions,
// printing (the cards, then the answers as a second job) and saving both sheets as PDF files.
class SheetPreview : public QDialog {
 public:
  // `run` holds the cards of both sheets and their key, `base_name` is the start of the saved
  // files' names, `start_folder` where the save dialog opens first.
  SheetPreview(const CardRun& run, const QString& base_name, const QString& start_folder,
               QWidget* parent = nullptr);
  ~SheetPreview() override;

  // Told the folder of every PDF pair saved.
  std::function<void(const QString& folder)> on_folder_used;

  const sheet::SheetLayout& Layout() const { return *layout_; }
  sheet::SheetKind ShownSheet() const;

  // "Печать": asks for the printer, then prints the two sheets.
  void PrintSheets();
  // "Сохранить PDF": asks for the cards file; the answers go beside it.
  void SavePdf();
  // Writes both PDF files, each complete or not at all, showing the progress of a long run.
  // False when it failed (`error` says why) or was cancelled (`error` left empty).
  bool WritePdfPair(const QString& cards_path, const QString& answers_path, QString* error);

  // Controls.
  QComboBox* PerPageChoice = nullptr;
  QComboBox* FontSizeChoice = nullptr;
  QCheckBox* NameLineBox = nullptr;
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

 private:
  void BuildControls();
  void Relayout();
  void ShowPage(int page);
  // Runs `paint` (given a page progress function) under a progress dialog of `pages` steps.
  bool WithProgress(int pages, const std::function<bool(const std::function<bool(int)>&)>& paint);
  void ShowError(const QString& text);

  const CardRun& run_;
  sheet::SheetSettings settings_;
  std::unique_ptr<sheet::SheetLayout> layout_;
  std::unique_ptr<QPrinter> printer_;
  QString base_name_;
  QString folder_;
  int largest_fitting_ = 0;
};

// The window's button that opens the sheets: an icon, a Russian hint, reached by Tab.
QPushButton* MakeSheetsButton(QWidget* parent);

// Where the answers PDF goes beside the cards PDF: "…_примеры.pdf" becomes "…_ответы.pdf";
// any other name gets "_ответы" before its extension.
QString AnswersPdfBeside(const QString& cards_path);

}  // namespace dc::shell
