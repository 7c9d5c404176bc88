// The command line's PDF writer, loaded only for --format pdf. It paints the sheets without a
// display: when the program has no Qt application yet, one is made on the "offscreen" platform
// for the time of the call.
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
  if (!result->fits) return;
  const dc::sheet::PdfPairOutcome written = dc::sheet::WritePdfPair(
      layout,
      request->answers_table ? dc::sheet::SheetKind::kAnswersTable : dc::sheet::SheetKind::kAnswers,
      [&](dc::sheet::PairFile file, const std::function<int(int)>& write) {
        return request->stage(file == dc::sheet::PairFile::kAnswers, write);
      });
  result->failure = written.failure;
  if (written.problem) result->error = *written.problem;
}
