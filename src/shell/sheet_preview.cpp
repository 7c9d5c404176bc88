/*
 * Builds and runs the sheets dialog. Each settings control feeds one SheetSettings, and any change
 * to them goes through Relayout, which rebuilds the SheetLayout from the run and those settings,
 * checks that the cards fit and that the check address is accepted, shows or enables the matching
 * controls, and redraws the current page. ShowPage keeps the page field and the page view in step,
 * whether the page comes from the field or from the view's own keys. Printing and saving paint
 * from the same layout_ under WithProgress, so what is drawn is what goes out. The kept choices
 * are read in the constructor and written back by Keep when the dialog ends or is destroyed.
 */
#include "shell/sheet_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <cerrno>

#include "core/check/check_address.h"
#include "core/documents/file_names.h"
#include "save/atomic_save.h"
#include "sheet/paint/sheet_pdf.h"
#include "shell/byte_limit_validator.h"
#include "shell/catalogue_text.h"
#include "shell/dialogs.h"
#include "shell/printing.h"
#include "shell/save_error_text.h"
#include "shell/sheet_page_view.h"
#include "shell/window_size.h"

namespace dc::shell {
namespace {

// The title as one line of a card: a line end or other control character pasted in becomes a
// blank, and the blanks around it go.
QString OneLine(QString text) {
  // Only Other_Control characters, such as a tab or a line feed, are replaced. Replacing them
  // rather than removing them keeps the words on either side apart: "Work\n7" becomes "Work 7".
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  }
  // trimmed() drops blanks only at the two ends, so a control character inside the text stays as
  // one blank, and a title made only of control characters becomes empty.
  return text.trimmed();
}

// A run short enough to finish within this shows no progress, and so does one of few pages
// however slow the machine is.
constexpr int kProgressDelayMilliseconds = 400;
constexpr int kPagesWorthProgress = 50;

}  // namespace

// The standard style icon is the fallback, so a theme without a print-preview icon still gives the
// button one.
QPushButton* MakeSheetsButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QStringLiteral("SheetsButton"));
  button->setToolTip(CatalogueText(TextId::kSheetsButtonHint));
  button->setAccessibleName(CatalogueText(TextId::kSheetsTitle));
  button->setIcon(
      QIcon::fromTheme(QStringLiteral("document-print-preview"),
                       button->style()->standardIcon(QStyle::SP_FileDialogContentsView)));
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// The order matters. The kept choices must be in settings_ before BuildControls sets each control
// from them, Relayout reads the controls back, and PlaceDialog comes last so that minimumSizeHint
// sees the finished layout.
SheetPreview::SheetPreview(const CardRun& run, const QString& base_name, ShellDialogs& dialogs,
                           const QString& settings_path, QWidget* parent)
    : QDialog(parent),
      run_(run),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      base_name_(base_name),
      dialogs_(dialogs),
      settings_path_(settings_path) {
  const PreviewChoices kept = KeptPreviewChoices(settings_path_);
  settings_ = kept.sheet;
  answers_table_ = kept.answers_table;
  // The printer starts on the kept paper and margins, so the page setup and printer dialogs open
  // on the paper the preview is laid out on.
  printer_->setPageLayout(QPageLayout(settings_.page_size, QPageLayout::Portrait, settings_.margins,
                                      QPageLayout::Millimeter));
  BuildControls();
  Relayout();
  PlaceDialog();
}

// Closed with its window, the preview keeps its choices as when it is closed itself.
SheetPreview::~SheetPreview() {
  // Keep runs here and again in done, so the latest choices are written whichever way the dialog
  // ends.
  Keep();
}

void SheetPreview::done(int result) {
  Keep();
  QDialog::done(result);
}

void SheetPreview::showEvent(QShowEvent* event) {
  // Until the dialog has been on screen, Keep passes no window size, so a preview that is built
  // and destroyed unseen hands over no size of its own.
  shown_ = true;
  QDialog::showEvent(event);
}

PreviewChoices SheetPreview::Choices() const {
  PreviewChoices choices;
  choices.sheet = settings_;
  // The kept choices always carry A4 and the default margins, whatever paper was chosen here, so a
  // paper chosen in page setup or in the printer dialog lasts only as long as this preview.
  choices.sheet.page_size = QPageSize(QPageSize::A4);
  choices.sheet.margins = sheet::SheetSettings{}.margins;
  choices.answers_table = answers_table_;
  return choices;
}

void SheetPreview::Keep() {
  std::optional<WindowSize> size;
  if (shown_) size = WindowSize{width(), height(), false};
  KeepPreview(settings_path_, Choices(), size);
}

void SheetPreview::PlaceDialog() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // primaryScreen can return null, so an empty rectangle is passed as the available area instead
  // of dereferencing it.
  const QRect available = screen ? screen->availableGeometry() : QRect();
  resize(OpeningSize(KeptPreviewSize(settings_path_), available, minimumSizeHint()));
}

void SheetPreview::BuildControls() {
  setObjectName(QStringLiteral("SheetPreview"));
  setWindowTitle(CatalogueText(TextId::kSheetsTitle));

  PerPageChoice = new QComboBox(this);
  PerPageChoice->setObjectName(QStringLiteral("PerPageChoice"));
  for (const int count : sheet::kCardsPerPageChoices) {
    PerPageChoice->addItem(QString::number(count), count);
  }
  PerPageChoice->setCurrentIndex(PerPageChoice->findData(settings_.cards_per_page));
  FontSizeChoice = new QComboBox(this);
  FontSizeChoice->setObjectName(QStringLiteral("FontSizeChoice"));
  for (const int size : sheet::kFontSizeChoices) {
    FontSizeChoice->addItem(CatalogueText(TextId::kSheetsPoints, {size}), size);
  }
  FontSizeChoice->setCurrentIndex(FontSizeChoice->findData(settings_.font_size));
  NameLineBox = new QCheckBox(CatalogueText(TextId::kSheetsNameLine), this);
  NameLineBox->setObjectName(QStringLiteral("NameLineBox"));
  NameLineBox->setChecked(settings_.name_line);
  KeyOnCardsBox = new QCheckBox(CatalogueText(TextId::kSheetsKeyOnCards), this);
  KeyOnCardsBox->setObjectName(QStringLiteral("KeyOnCardsBox"));
  KeyOnCardsBox->setToolTip(CatalogueText(TextId::kSheetsKeyOnCardsHint));
  KeyOnCardsBox->setChecked(settings_.key_on_cards);
  AnswerBlanksBox = new QCheckBox(CatalogueText(TextId::kSheetsAnswerBlanks), this);
  AnswerBlanksBox->setObjectName(QStringLiteral("AnswerBlanksBox"));
  AnswerBlanksBox->setChecked(settings_.answer_blanks);
  TitleField = new QLineEdit(QString::fromStdString(settings_.title), this);
  TitleField->setObjectName(QStringLiteral("TitleField"));
  TitleField->setPlaceholderText(CatalogueText(TextId::kTitleExample));
  TitleField->setMaxLength(static_cast<int>(kTitleLimit));
  TitleField->setValidator(new ByteLimitValidator(static_cast<qsizetype>(kTitleLimit), TitleField));
  TitleField->setClearButtonEnabled(true);
  CheckAddressField = new QLineEdit(QString::fromStdString(settings_.check_address), this);
  CheckAddressField->setObjectName(QStringLiteral("CheckAddressField"));
  CheckAddressField->setPlaceholderText(QStringLiteral("https://"));
  CheckAddressField->setToolTip(CatalogueText(TextId::kSheetsCheckAddressHint));
  CheckAddressField->setMaxLength(static_cast<int>(kCheckAddressLimit));
  CheckAddressField->setValidator(
      new ByteLimitValidator(static_cast<qsizetype>(kCheckAddressLimit), CheckAddressField));
  CheckAddressField->setClearButtonEnabled(true);
  // Wide enough to show a usual title or address whole, beside the clear button.
  const int text_width = TitleField->fontMetrics().horizontalAdvance(
      QStringLiteral("https://school.example.org/cards/ "));
  for (QLineEdit* field : {TitleField, CheckAddressField}) {
    // One and a half field heights are added to make room for the clear button and the frame: a
    // 300-pixel sample text and a field 24 pixels high give 300 + 36 = 336 pixels.
    field->setMinimumWidth(text_width + 3 * field->sizeHint().height() / 2);
  }
  CheckAddressMessage = new QLabel(CatalogueText(TextId::kSheetsCheckAddressRefused), this);
  CheckAddressMessage->setObjectName(QStringLiteral("CheckAddressMessage"));
  CheckAddressMessage->setWordWrap(true);
  PageSetupButton = new QPushButton(CatalogueText(TextId::kSheetsPageSetup), this);
  PageSetupButton->setObjectName(QStringLiteral("PageSetupButton"));

  auto* settings = new QFormLayout;
  settings->addRow(CatalogueText(TextId::kSheetsPerPage), PerPageChoice);
  settings->addRow(CatalogueText(TextId::kSheetsFontSize), FontSizeChoice);
  settings->addRow(NameLineBox);
  settings->addRow(KeyOnCardsBox);
  settings->addRow(AnswerBlanksBox);
  settings->addRow(CatalogueText(TextId::kSheetsWorkTitle), TitleField);
  settings->addRow(CatalogueText(TextId::kSheetsAnswersForm), BuildAnswersFormChoice());
  settings->addRow(CatalogueText(TextId::kSheetsCheckAddress), CheckAddressField);
  // The empty label puts the refusal message in the field column, under the address, rather than
  // across both columns.
  settings->addRow(QString(), CheckAddressMessage);
  settings->addRow(PageSetupButton);

  FitLabel = new QLabel(this);
  FitLabel->setObjectName(QStringLiteral("FitLabel"));
  FitLabel->setWordWrap(true);
  QPalette warning = FitLabel->palette();
  // One dark red palette serves both the no-fit message and the address refusal.
  warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
  FitLabel->setPalette(warning);
  CheckAddressMessage->setPalette(warning);
  TakeFittingButton = new QPushButton(this);
  TakeFittingButton->setObjectName(QStringLiteral("TakeFittingButton"));
  settings->addRow(FitLabel);
  settings->addRow(TakeFittingButton);

  SheetChoice = new QComboBox(this);
  SheetChoice->setObjectName(QStringLiteral("SheetChoice"));
  // Index 0 is the cards sheet and index 1 the answers sheet, and ShownSheet relies on this order.
  SheetChoice->addItem(CatalogueText(TextId::kCardsTitle));
  SheetChoice->addItem(CatalogueText(TextId::kAnswersTitle));
  PageField = new QSpinBox(this);
  PageField->setObjectName(QStringLiteral("PageField"));
  PageCountLabel = new QLabel(this);
  PageCountLabel->setObjectName(QStringLiteral("PageCountLabel"));
  settings->addRow(CatalogueText(TextId::kSheetsSheet), SheetChoice);
  auto* pages = new QHBoxLayout;
  pages->addWidget(PageField);
  pages->addWidget(PageCountLabel);
  auto* page_label = new QLabel(CatalogueText(TextId::kSheetsPage), this);
  // The buddy lets the label's shortcut, if its text has one, move focus to the page field.
  page_label->setBuddy(PageField);
  settings->addRow(page_label, pages);

  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  StatusLabel->setWordWrap(true);
  settings->addRow(StatusLabel);

  PrintButton = new QPushButton(CatalogueText(TextId::kSheetsPrint), this);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  PrintButton->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
  SavePdfButton = new QPushButton(CatalogueText(TextId::kSheetsSavePdf), this);
  SavePdfButton->setObjectName(QStringLiteral("SavePdfButton"));
  SavePdfButton->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
  auto* close = new QPushButton(CatalogueText(TextId::kSheetsClose), this);
  close->setObjectName(QStringLiteral("CloseButton"));
  auto* actions = new QVBoxLayout;
  actions->addLayout(settings);
  actions->addStretch(1);
  actions->addWidget(PrintButton);
  actions->addWidget(SavePdfButton);
  actions->addWidget(close);

  PageView = new SheetPageView(this);
  PageView->setObjectName(QStringLiteral("PageView"));
  auto* columns = new QHBoxLayout(this);
  columns->addWidget(PageView, 1);
  columns->addLayout(actions);

  // Every control that changes the settings or the answers form rebuilds the whole layout. The
  // page field only moves the view, through ShowPage.
  const auto relayout = [this] { Relayout(); };
  connect(PerPageChoice, &QComboBox::currentIndexChanged, this, relayout);
  connect(FontSizeChoice, &QComboBox::currentIndexChanged, this, relayout);
  connect(NameLineBox, &QCheckBox::toggled, this, relayout);
  connect(KeyOnCardsBox, &QCheckBox::toggled, this, relayout);
  connect(AnswerBlanksBox, &QCheckBox::toggled, this, relayout);
  connect(TitleField, &QLineEdit::textChanged, this, relayout);
  connect(AnswersFormChoice, &QComboBox::currentIndexChanged, this, relayout);
  connect(CheckAddressField, &QLineEdit::textChanged, this, relayout);
  // Switching sheets also needs Relayout, because the page count and the field's range differ
  // between the cards and the answers.
  connect(SheetChoice, &QComboBox::currentIndexChanged, this, [this] { Relayout(); });
  // The field counts pages from 1, and ShowPage counts them from 0.
  connect(PageField, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page - 1); });
  // ShowPage clamps whatever page the view asks for, so the view can ask for one page past either
  // end.
  PageView->on_page_wanted = [this](int page) { ShowPage(page); };
  connect(TakeFittingButton, &QPushButton::clicked, this,
          [this] { PerPageChoice->setCurrentIndex(PerPageChoice->findData(largest_fitting_)); });
  connect(PageSetupButton, &QPushButton::clicked, this, [this] {
    // A cancelled page setup changes nothing. An accepted one moves its paper and margins into
    // settings_ before the layout is rebuilt.
    if (!dialogs_.ChoosePageSetup(this, *printer_)) return;
    settings_.page_size = printer_->pageLayout().pageSize();
    settings_.margins = printer_->pageLayout().margins(QPageLayout::Millimeter);
    Relayout();
  });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintSheets(); });
  connect(SavePdfButton, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* SheetPreview::BuildAnswersFormChoice() {
  AnswersFormChoice = new QComboBox(this);
  AnswersFormChoice->setObjectName(QStringLiteral("AnswersFormChoice"));
  // Each item carries its value for answers_table_ as data, false for blocks and true for the
  // table, and Relayout reads that value back.
  AnswersFormChoice->addItem(CatalogueText(TextId::kSheetsAnswersBlocks), false);
  AnswersFormChoice->addItem(CatalogueText(TextId::kSheetsAnswersTable), true);
  AnswersFormChoice->setCurrentIndex(answers_table_ ? 1 : 0);
  return AnswersFormChoice;
}

sheet::SheetKind SheetPreview::ShownSheet() const {
  // The answers entry follows the chosen answers form, so changing the form while the answers are
  // shown changes the pages in view.
  return SheetChoice->currentIndex() == 1 ? AnswersSheet() : sheet::SheetKind::kCards;
}

sheet::SheetKind SheetPreview::AnswersSheet() const {
  return answers_table_ ? sheet::SheetKind::kAnswersTable : sheet::SheetKind::kAnswers;
}

void SheetPreview::Relayout() {
  // Every control is read back into settings_ on each call, so settings_ and the controls cannot
  // drift apart.
  settings_.cards_per_page = PerPageChoice->currentData().toInt();
  settings_.font_size = FontSizeChoice->currentData().toInt();
  settings_.name_line = NameLineBox->isChecked();
  settings_.key_on_cards = KeyOnCardsBox->isChecked();
  settings_.answer_blanks = AnswerBlanksBox->isChecked();
  settings_.title = OneLine(TitleField->text()).toStdString();
  answers_table_ = AnswersFormChoice->currentData().toBool();
  // A refused address gives no codes, and nothing is printed or saved until it is mended.
  const std::string address = CheckAddressField->text().trimmed().toStdString();
  // An empty field is not refused: it gives no address, and the buttons stay enabled.
  address_refused_ = !address.empty() && !IsCheckAddress(address);
  settings_.check_address = address_refused_ ? std::string() : address;
  CheckAddressMessage->setVisible(address_refused_);
  // Replacing the layout frees the old one, so the view has to be given the new one before it next
  // paints. The ShowPage call at the end of this method does that.
  layout_ = std::make_unique<sheet::SheetLayout>(run_, settings_);
  settings_ = layout_->Settings();  // margins raised to the minimum
  const bool fits = layout_->CardsFit();
  // When the cards fit, the fitting count is the chosen one. Otherwise it is the plan's largest
  // fitting count, and when that is 0 the take-fitting button stays hidden.
  largest_fitting_ = fits ? settings_.cards_per_page : layout_->Plan().LargestFittingCount();
  FitLabel->setVisible(!fits);
  TakeFittingButton->setVisible(!fits && largest_fitting_ > 0);
  if (!fits) {
    FitLabel->setText(sheet::NoFitText(*layout_));
    TakeFittingButton->setText(CatalogueText(TextId::kTakeFitting, {largest_fitting_}));
  }
  // Both outputs need the cards to fit and the address to be accepted.
  PrintButton->setEnabled(fits && !address_refused_);
  SavePdfButton->setEnabled(fits && !address_refused_);
  const int pages = layout_->PageCount(ShownSheet());
  // setRange clamps the current value: on page 5 of 5, a change that leaves 3 pages moves the
  // field to 3, and its signal already shows that page.
  PageField->setRange(1, pages);
  PageCountLabel->setText(CatalogueText(TextId::kSheetsPageCount, {pages}));
  ShowPage(PageField->value() - 1);
}

void SheetPreview::ShowPage(int page) {
  // The page is held within 0 to count - 1: asking for index 7 when there are 5 pages shows index
  // 4, the fifth page.
  page = std::clamp(page, 0, layout_->PageCount(ShownSheet()) - 1);
  // The view is drawn only on the second pass, after the field already holds the page, so the
  // field and the view never disagree.
  if (PageField->value() != page + 1) {
    PageField->setValue(page + 1);  // comes back here through the field's signal
    return;
  }
  PageView->Show(layout_.get(), ShownSheet(), page);
}

bool SheetPreview::WithProgress(int pages,
                                const std::function<bool(const std::function<bool(int)>&)>& paint) {
  // A short run gets a step function that always answers true, so it is painted with no dialog and
  // cannot be cancelled.
  if (pages < kPagesWorthProgress) return paint([](int) { return true; });
  QProgressDialog progress(CatalogueText(TextId::kSheetsPreparing),
                           CatalogueText(TextId::kSheetsCancel), 0, pages, this);
  progress.setWindowTitle(windowTitle());
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressDelayMilliseconds);
  // With auto reset and auto close off, reaching the last page neither resets nor hides the
  // dialog, so wasCanceled can still be read after paint returns.
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  const bool finished = paint([&](int done) {
    progress.setValue(done);
    return !progress.wasCanceled();
  });
  // A cancel pressed after the last step still counts as a cancel, even though paint finished.
  return finished && !progress.wasCanceled();
}

bool SheetPreview::WritePdfPair(const QString& cards_path, QString* error) {
  const QFileInfo cards(cards_path);
  // The folder and the bare file name go to AtomicSave as bytes in the file system's encoding.
  const std::string folder = QFile::encodeName(cards.absolutePath()).toStdString();
  const std::string cards_name = QFile::encodeName(cards.fileName()).toStdString();
  save::AtomicSave save(folder);
  // The progress covers both sheets: 30 cards pages and 25 answers pages make 55 steps, which is
  // enough for the dialog.
  const int all_pages =
      layout_->PageCount(sheet::SheetKind::kCards) + layout_->PageCount(AnswersSheet());
  sheet::PdfPairOutcome written;
  std::optional<save::SaveFailure> failure;
  // The result is read from written and failure rather than from WithProgress, so that a cancel
  // can be told apart from a failure.
  WithProgress(all_pages, [&](const std::function<bool(int)>& step) {
    written = sheet::WritePdfPair(
        *layout_, AnswersSheet(),
        [&](sheet::PairFile file, const save::AtomicSave::Writer& write) {
          // Each file is only staged here. Publish runs only when both files were written, so
          // nothing is published under its final name after a failure or a cancel.
          return save.StageStream(
              file == sheet::PairFile::kCards ? cards_name : AnswersFileBeside(cards_name), write);
        },
        step);
    failure = written.failure;
    if (written.Written()) failure = save.Publish();
    return written.Written() && !failure;
  });
  // The save's notes are shown whether or not the save succeeded.
  if (!save.Notes().empty()) dialogs_.ShowNotice(this, SaveNotesMessage(save.Notes()));
  if (written.Written() && !failure) return true;
  if (error) {
    // A problem reported by the PDF writer takes precedence. A save failure is reported only when
    // the run was not stopped, and a stop leaves the error empty, which callers take as a cancel.
    if (written.problem) {
      *error = QString::fromStdString(*written.problem);
    } else if (!written.stopped && failure) {
      *error = SaveFailureMessage(*failure);
    } else {
      error->clear();
    }
  }
  return false;
}

void SheetPreview::SavePdf() {
  const QString cards_path = dialogs_.ChooseSaveFile(
      this, CatalogueText(TextId::kSheetsSaveTitle),
      base_name_ + QString::fromUtf8(kCardsFileSuffix) + QStringLiteral(".pdf"), FileKind::kPdf,
      {});
  // An empty path means the file dialog was cancelled.
  if (cards_path.isEmpty()) return;
  QString error;
  if (!WritePdfPair(cards_path, &error)) {
    // An empty error means a cancel, which is reported on the status line instead of in an error
    // box.
    if (error.isEmpty()) {
      StatusLabel->setText(CatalogueText(TextId::kSheetsSaveCancelled));
    } else {
      // The old status text is cleared so that an earlier "saved" message does not stand beside
      // the error.
      StatusLabel->clear();
      dialogs_.ShowError(this, error);
    }
    return;
  }
  // The answers name comes from the same AnswersFileBeside that named the staged answers file.
  const QString answers_path = QString::fromStdString(AnswersFileBeside(cards_path.toStdString()));
  StatusLabel->setText(
      CatalogueText(TextId::kSheetsSaved, {QFileInfo(cards_path).fileName().toStdString(),
                                           QFileInfo(answers_path).fileName().toStdString()}));
}

void SheetPreview::PrintSheets() {
  // In another typeface the lines would run past their places: nothing is printed.
  if (const auto problem = sheet::SheetTypefaceProblem()) {
    dialogs_.ShowError(this, QString::fromStdString(*problem));
    return;
  }
  // A cancelled printer dialog prints nothing and leaves the status line as it was.
  if (!dialogs_.ChoosePrinter(this, *printer_)) return;
  // The paper and margins chosen for the printer are the ones the sheets are laid out on.
  const QPageLayout chosen = printer_->pageLayout();
  // isEquivalentTo compares the paper's size, so the same size under another name does not force a
  // relayout.
  if (!chosen.pageSize().isEquivalentTo(settings_.page_size) ||
      chosen.margins(QPageLayout::Millimeter) != settings_.margins) {
    settings_.page_size = chosen.pageSize();
    settings_.margins = chosen.margins(QPageLayout::Millimeter);
    Relayout();
    // Relayout has already put the reason into FitLabel, so that text becomes the error, and
    // nothing is printed.
    if (!layout_->CardsFit()) {
      dialogs_.ShowError(this, FitLabel->text());
      return;
    }
  }
  const int cards_pages = layout_->PageCount(sheet::SheetKind::kCards);
  const int all_pages = cards_pages + layout_->PageCount(AnswersSheet());
  // Full-page mode puts the painter's origin at the corner of the paper, so the layout's own
  // margins place the content. It is switched off again after the jobs.
  printer_->setFullPage(true);
  PrintOutcome outcome;
  QString error;
  bool stopped = false;
  WithProgress(all_pages, [&](const std::function<bool(int)>& step) {
    // Builds one job per sheet. pages_before shifts its progress: with 30 cards pages, the third
    // answers page reports step 33.
    const auto sheet_job = [&](sheet::SheetKind kind, int pages_before) {
      return [&, kind, pages_before](QPrinter& printer, QString* job_error) {
        const bool printed = sheet::PaintSheet(printer, *layout_, kind, [&](int done) {
          // Once a step returns false, stopped stays true, and later pages in either job stop
          // without calling step again.
          stopped = stopped || !step(pages_before + done);
          return !stopped;
        });
        // A failed paint counts as an error only when it was neither stopped from the progress
        // dialog nor aborted by the printer.
        if (!printed && !stopped && printer.printerState() != QPrinter::Aborted) {
          *job_error = CatalogueText(TextId::kPrintFailed, {printer.printerName().toStdString()});
        }
        return printed;
      };
    };
    outcome = PrintCardsAndAnswers(
        *printer_, {CatalogueText(TextId::kCardsTitle), sheet_job(sheet::SheetKind::kCards, 0)},
        {CatalogueText(TextId::kAnswersTitle), sheet_job(AnswersSheet(), cards_pages)}, &error);
    return outcome.printed;
  });
  printer_->setFullPage(false);
  // An error takes precedence over a cancel: it is shown in a box, and the status line is left as
  // it was.
  if (!error.isEmpty()) {
    dialogs_.ShowError(this, error);
    return;
  }
  if (!outcome.printed) {
    StatusLabel->setText(CatalogueText(TextId::kSheetsPrintCancelled));
    return;
  }
  // An empty cards file means the jobs went to a printer. Otherwise the printer wrote files, and
  // both of their names are shown.
  StatusLabel->setText(
      outcome.cards_file.isEmpty()
          ? CatalogueText(TextId::kSheetsToPrinter)
          : CatalogueText(TextId::kSheetsToFiles,
                          {QFileInfo(outcome.cards_file).fileName().toStdString(),
                           QFileInfo(outcome.answers_file).fileName().toStdString()}));
}

}  // namespace dc::shell
