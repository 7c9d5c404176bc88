// The command line's PDF writer, loaded only for --format pdf. It paints the sheets without a
// display: when the program has no Qt application yet, one is made on the "offscreen" platform
// for the time of the call.
#include <QBuffer>
#include <QGuiApplication>
#include <memory>

#include "cli/pdf_module.h"
#include "core/texts/texts.h"
#include "sheet/paint/sheet_layout.h"
#include "sheet/paint/sheet_pdf.h"

namespace {

// Qt's notes about the missing display's environment are no business of the command line's
// user: its own errors go to standard error once, in its own words.
void Silence(QtMsgType, const QMessageLogContext&, const QString&) {}

bool WriteInto(std::string& bytes, const dc::sheet::SheetLayout& layout, dc::sheet::SheetKind kind,
               const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!dc::sheet::WriteSheetPdf(buffer, layout, kind, title)) return false;
  bytes.assign(buffer.data().constData(), static_cast<size_t>(buffer.data().size()));
  return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void dc_write_sheet_pdfs(
    const dc::cli::SheetPdfRequest* request, dc::cli::SheetPdfResult* result) {
  std::unique_ptr<QGuiApplication> application;
  const QtMessageHandler previous_handler = qInstallMessageHandler(Silence);
  struct RestoreHandler {
    QtMessageHandler handler;
    ~RestoreHandler() { qInstallMessageHandler(handler); }
  } restore{previous_handler};
  if (!QCoreApplication::instance()) {
    static int argc = 3;
    static char name[] = "decimal-cards-cli";
    static char platform_option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platform_option, platform, nullptr};
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  const dc::sheet::SheetLayout layout(*request->run, dc::sheet::SettingsOf(request->sheet));
  result->fits = layout.CardsFit();
  if (!result->fits) {
    return;
  }
  if (!WriteInto(result->cards_pdf, layout, dc::sheet::SheetKind::kCards,
                 QString::fromStdString(dc::Text(dc::TextId::kCardsTitle))) ||
      !WriteInto(result->answers_pdf, layout,
                 request->answers_table ? dc::sheet::SheetKind::kAnswersTable
                                        : dc::sheet::SheetKind::kAnswers,
                 QString::fromStdString(dc::Text(dc::TextId::kAnswersTitle)))) {
    result->error = dc::Text(dc::TextId::kCliPdfFailed);
  }
}
