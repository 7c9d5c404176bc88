#include "shell/sheet_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "core/file_names.h"
#include "sheet/sheet_pdf.h"
#include "shell/printing.h"
#include "shell/sheet_page_view.h"

namespace dc::shell {
namespace {

// A run short enough to finish within this shows no progress, and so does one of few pages
// however slow the machine is.
constexpr int kProgressDelayMilliseconds = 400;
constexpr int kPagesWorthProgress = 50;

const QString kCardsTitle = QStringLiteral("Карточки");
const QString kAnswersTitle = QStringLiteral("Ответы");

QString WriteError(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось записать файл \"%1\".\n%2")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

QPushButton* MakeSheetsButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QStringLiteral("SheetsButton"));
  button->setToolTip(
      QStringLiteral("Листы для нарезки: карточки по нескольку на странице и "
                     "ответы к ним; просмотр, печать, PDF"));
  button->setAccessibleName(QStringLiteral("Листы для нарезки"));
  button->setIcon(
      QIcon::fromTheme(QStringLiteral("document-print-preview"),
                       button->style()->standardIcon(QStyle::SP_FileDialogContentsView)));
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QString AnswersPdfBeside(const QString& cards_path) {
  const QString cards_ending = QString::fromUtf8(kCardsFileSuffix) + QStringLiteral(".pdf");
  if (cards_path.endsWith(cards_ending, Qt::CaseInsensitive)) {
    return cards_path.left(cards_path.size() - cards_ending.size()) +
           QString::fromUtf8(kAnswersFileSuffix) + QStringLiteral(".pdf");
  }
  return AnswersFileBeside(cards_path);
}

SheetPreview::SheetPreview(const CardRun& run, const QString& base_name,
                           const QString& start_folder, QWidget* parent)
    : QDialog(parent),
      run_(run),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      base_name_(base_name),
      folder_(start_folder) {
  printer_->setPageLayout(QPageLayout(settings_.page_size, QPageLayout::Portrait, settings_.margins,
                                      QPageLayout::Millimeter));
  BuildControls();
  Relayout();
}

SheetPreview::~SheetPreview() = default;

void SheetPreview::BuildControls() {
  setObjectName(QStringLiteral("SheetPreview"));
  setWindowTitle(QStringLiteral("Листы для нарезки"));

  PerPageChoice = new QComboBox(this);
  PerPageChoice->setObjectName(QStringLiteral("PerPageChoice"));
  for (const int count : sheet::kCardsPerPageChoices) {
    PerPageChoice->addItem(QString::number(count), count);
  }
  PerPageChoice->setCurrentIndex(PerPageChoice->findData(settings_.cards_per_page));
  FontSizeChoice = new QComboBox(this);
  FontSizeChoice->setObjectName(QStringLiteral("FontSizeChoice"));
  for (const int size : sheet::kFontSizeChoices) {
    FontSizeChoice->addItem(QStringLiteral("%1 пт").arg(size), size);
  }
  FontSizeChoice->setCurrentIndex(FontSizeChoice->findData(settings_.font_size));
  NameLineBox = new QCheckBox(QStringLiteral("&Строка «Фамилия, имя, класс, дата»"), this);
  NameLineBox->setObjectName(QStringLiteral("NameLineBox"));
  NameLineBox->setChecked(settings_.name_line);
  PageSetupButton = new QPushButton(QStringLiteral("Параметры стр&аницы…"), this);
  PageSetupButton->setObjectName(QStringLiteral("PageSetupButton"));

  auto* settings = new QFormLayout;
  settings->addRow(QStringLiteral("&Карточек на странице:"), PerPageChoice);
  settings->addRow(QStringLiteral("Размер &шрифта:"), FontSizeChoice);
  settings->addRow(NameLineBox);
  settings->addRow(PageSetupButton);

  FitLabel = new QLabel(this);
  FitLabel->setObjectName(QStringLiteral("FitLabel"));
  FitLabel->setWordWrap(true);
  QPalette warning = FitLabel->palette();
  warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
  FitLabel->setPalette(warning);
  TakeFittingButton = new QPushButton(this);
  TakeFittingButton->setObjectName(QStringLiteral("TakeFittingButton"));
  settings->addRow(FitLabel);
  settings->addRow(TakeFittingButton);

  SheetChoice = new QComboBox(this);
  SheetChoice->setObjectName(QStringLiteral("SheetChoice"));
  SheetChoice->addItem(kCardsTitle);
  SheetChoice->addItem(kAnswersTitle);
  PageField = new QSpinBox(this);
  PageField->setObjectName(QStringLiteral("PageField"));
  PageCountLabel = new QLabel(this);
  PageCountLabel->setObjectName(QStringLiteral("PageCountLabel"));
  settings->addRow(QStringLiteral("&Лист:"), SheetChoice);
  auto* pages = new QHBoxLayout;
  pages->addWidget(PageField);
  pages->addWidget(PageCountLabel);
  auto* page_label = new QLabel(QStringLiteral("Ст&раница:"), this);
  page_label->setBuddy(PageField);
  settings->addRow(page_label, pages);

  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  StatusLabel->setWordWrap(true);
  settings->addRow(StatusLabel);

  PrintButton = new QPushButton(QStringLiteral("&Печать"), this);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  PrintButton->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
  SavePdfButton = new QPushButton(QStringLiteral("Сохранить &PDF"), this);
  SavePdfButton->setObjectName(QStringLiteral("SavePdfButton"));
  SavePdfButton->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
  auto* close = new QPushButton(QStringLiteral("&Закрыть"), this);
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

  const auto relayout = [this] { Relayout(); };
  connect(PerPageChoice, &QComboBox::currentIndexChanged, this, relayout);
  connect(FontSizeChoice, &QComboBox::currentIndexChanged, this, relayout);
  connect(NameLineBox, &QCheckBox::toggled, this, relayout);
  connect(SheetChoice, &QComboBox::currentIndexChanged, this, [this] { Relayout(); });
  connect(PageField, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page - 1); });
  PageView->on_page_wanted = [this](int page) { ShowPage(page); };
  connect(TakeFittingButton, &QPushButton::clicked, this,
          [this] { PerPageChoice->setCurrentIndex(PerPageChoice->findData(largest_fitting_)); });
  connect(PageSetupButton, &QPushButton::clicked, this, [this] {
    QPageSetupDialog dialog(printer_.get(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    settings_.page_size = printer_->pageLayout().pageSize();
    settings_.margins = printer_->pageLayout().margins(QPageLayout::Millimeter);
    Relayout();
  });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintSheets(); });
  connect(SavePdfButton, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  resize(760, 640);
}

sheet::SheetKind SheetPreview::ShownSheet() const {
  return SheetChoice->currentIndex() == 1 ? sheet::SheetKind::kAnswers : sheet::SheetKind::kCards;
}

void SheetPreview::Relayout() {
  settings_.cards_per_page = PerPageChoice->currentData().toInt();
  settings_.font_size = FontSizeChoice->currentData().toInt();
  settings_.name_line = NameLineBox->isChecked();
  layout_ = std::make_unique<sheet::SheetLayout>(run_, settings_);
  settings_ = layout_->Settings();  // margins raised to the minimum
  const bool fits = layout_->CardsFit();
  largest_fitting_ = fits ? settings_.cards_per_page : layout_->Plan().LargestFittingCount();
  FitLabel->setVisible(!fits);
  TakeFittingButton->setVisible(!fits && largest_fitting_ > 0);
  if (!fits) {
    FitLabel->setText(sheet::NoFitText(*layout_));
    TakeFittingButton->setText(QStringLiteral("Взять по %1 на странице").arg(largest_fitting_));
  }
  PrintButton->setEnabled(fits);
  SavePdfButton->setEnabled(fits);
  const int pages = layout_->PageCount(ShownSheet());
  PageField->setRange(1, pages);
  PageCountLabel->setText(QStringLiteral("из %1").arg(pages));
  ShowPage(PageField->value() - 1);
}

void SheetPreview::ShowPage(int page) {
  page = std::clamp(page, 0, layout_->PageCount(ShownSheet()) - 1);
  if (PageField->value() != page + 1) {
    PageField->setValue(page + 1);  // comes back here through the field's signal
    return;
  }
  PageView->Show(layout_.get(), ShownSheet(), page);
}

bool SheetPreview::WithProgress(int pages,
                                const std::function<bool(const std::function<bool(int)>&)>& paint) {
  if (pages < kPagesWorthProgress) return paint([](int) { return true; });
  QProgressDialog progress(QStringLiteral("Подготовка страниц…"), QStringLiteral("Отмена"), 0,
                           pages, this);
  progress.setWindowTitle(windowTitle());
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressDelayMilliseconds);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  const bool finished = paint([&](int done) {
    progress.setValue(done);
    return !progress.wasCanceled();
  });
  return finished && !progress.wasCanceled();
}

bool SheetPreview::WritePdfPair(const QString& cards_path, const QString& answers_path,
                                QString* error) {
  QSaveFile cards_file(cards_path);
  QSaveFile answers_file(answers_path);
  const auto fail = [&](QSaveFile& file) {
    if (error) *error = WriteError(file.fileName(), file.errorString());
    cards_file.cancelWriting();
    answers_file.cancelWriting();
    return false;
  };
  if (!cards_file.open(QIODevice::WriteOnly)) return fail(cards_file);
  if (!answers_file.open(QIODevice::WriteOnly)) return fail(answers_file);
  const int cards_pages = layout_->PageCount(sheet::SheetKind::kCards);
  const int all_pages = cards_pages + layout_->PageCount(sheet::SheetKind::kAnswers);
  bool painted = true;
  const bool finished = WithProgress(all_pages, [&](const std::function<bool(int)>& step) {
    painted =
        sheet::WriteSheetPdf(cards_file, *layout_, sheet::SheetKind::kCards, kCardsTitle, step) &&
        sheet::WriteSheetPdf(answers_file, *layout_, sheet::SheetKind::kAnswers, kAnswersTitle,
                             [&](int done) { return step(cards_pages + done); });
    return painted;
  });
  if (!finished) {
    if (error) error->clear();
    cards_file.cancelWriting();
    answers_file.cancelWriting();
    return false;
  }
  if (!cards_file.commit()) return fail(cards_file);
  if (!answers_file.commit()) return fail(answers_file);
  return true;
}

void SheetPreview::SavePdf() {
  QFileDialog dialog(this, QStringLiteral("Сохранение листов в PDF"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("Все файлы (*)")});
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setDirectory(folder_.isEmpty() ? QDir::currentPath() : folder_);
  dialog.selectFile(base_name_ + QString::fromUtf8(kCardsFileSuffix) + QStringLiteral(".pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString cards_path = dialog.selectedFiles().first();
  const QString answers_path = AnswersPdfBeside(cards_path);
  folder_ = QFileInfo(cards_path).absolutePath();
  if (on_folder_used) on_folder_used(folder_);
  QString error;
  if (!WritePdfPair(cards_path, answers_path, &error)) {
    if (error.isEmpty()) {
      StatusLabel->setText(QStringLiteral("Сохранение отменено: файлы не изменены."));
    } else {
      StatusLabel->clear();
      ShowError(error);
    }
    return;
  }
  StatusLabel->setText(
      QStringLiteral("Сохранены файлы: %1 и %2.")
          .arg(QFileInfo(cards_path).fileName(), QFileInfo(answers_path).fileName()));
}

void SheetPreview::PrintSheets() {
  QPrintDialog dialog(printer_.get(), this);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() != QDialog::Accepted) return;
  // The paper chosen for the printer is the paper the sheets are laid out on.
  if (!printer_->pageLayout().pageSize().isEquivalentTo(settings_.page_size)) {
    settings_.page_size = printer_->pageLayout().pageSize();
    Relayout();
    if (!layout_->CardsFit()) {
      ShowError(FitLabel->text());
      return;
    }
  }
  // A printer that writes a file gets the answers in a file of their own beside it.
  const QString chosen_file = printer_->outputFileName();
  const struct {
    QString name;
    sheet::SheetKind kind;
    QString file;
  } jobs[] = {
      {kCardsTitle, sheet::SheetKind::kCards, chosen_file},
      {kAnswersTitle, sheet::SheetKind::kAnswers,
       chosen_file.isEmpty() ? QString() : AnswersPdfBeside(chosen_file)},
  };
  const int cards_pages = layout_->PageCount(sheet::SheetKind::kCards);
  const int all_pages = cards_pages + layout_->PageCount(sheet::SheetKind::kAnswers);
  printer_->setFullPage(true);
  QString failed_job;
  const bool finished = WithProgress(all_pages, [&](const std::function<bool(int)>& step) {
    for (const auto& job : jobs) {
      printer_->setDocName(job.name);
      if (!chosen_file.isEmpty()) printer_->setOutputFileName(job.file);
      const int before = job.kind == sheet::SheetKind::kCards ? 0 : cards_pages;
      if (!sheet::PaintSheet(*printer_, *layout_, job.kind,
                             [&](int done) { return step(before + done); })) {
        if (printer_->printerState() != QPrinter::Aborted) failed_job = job.name;
        return false;
      }
    }
    return true;
  });
  if (!chosen_file.isEmpty()) printer_->setOutputFileName(chosen_file);
  printer_->setFullPage(false);
  if (!failed_job.isEmpty()) {
    ShowError(QStringLiteral("Ошибка печати на принтере \"%1\".").arg(printer_->printerName()));
    return;
  }
  if (!finished) {
    StatusLabel->setText(QStringLiteral("Печать отменена."));
    return;
  }
  StatusLabel->setText(chosen_file.isEmpty() ? QStringLiteral("Листы отправлены на печать.")
                                             : QStringLiteral("Напечатано в файлы: %1 и %2.")
                                                   .arg(QFileInfo(jobs[0].file).fileName(),
                                                        QFileInfo(jobs[1].file).fileName()));
}

void SheetPreview::ShowError(const QString& text) {
  QMessageBox::critical(this, QStringLiteral("Ошибка"), text);
}

}  // namespace dc::shell
