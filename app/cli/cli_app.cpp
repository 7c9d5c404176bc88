#include "cli/cli_app.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/pdf_module.h"
#include "cli/terminal_text.h"
#include "core/card_run.h"
#include "core/file_names.h"
#include "core/plain_text_document.h"
#include "core/rtf_writer.h"
#include "core/run_model.h"
#include "core/series_key.h"
#include "generators/dispatch_table.h"
#include "save/atomic_save.h"

namespace dc::cli {
namespace {

// Keeps every example as the run makes it, for its JSON line.
class JsonLinesCollector : public CardRunObserver {
 public:
  JsonLinesCollector(int action, int level) : lines_(action, level) {}
  void ProgressMaximum(int maximum) override { lines_.Reserve(static_cast<size_t>(maximum)); }
  void ExampleMade(const RunContext& ctx) override { lines_.Add(ctx); }
  const ExampleJsonLines& Lines() const { return lines_; }

 private:
  ExampleJsonLines lines_;
};

// Flushes what was written to `out` (standard output) and reports a failed write on one line:
// a full disk or a closed pipe must not pass for a complete listing. `saved` tells that files
// were written all the same.
int FinishOutput(std::ostream& out, std::ostream& err, bool saved = false) {
  out.flush();
  if (out) return kExitOk;
  const int error = errno;
  err << "decimal-cards-cli: cannot write to standard output"
      << (error != 0 ? std::string(": ") + std::strerror(error) : std::string())
      << (saved ? " (the two files are saved)" : "") << '\n';
  return kExitRunFailed;
}

// Reports a failed run on `err`; true when the run completed.
bool Completed(const CardRunResult& result, const RunContext& ctx, std::ostream& err) {
  if (result.outcome != CardRunOutcome::kFailed) return true;
  err << "decimal-cards-cli: card " << ctx.CardNo << ", example " << ctx.ExampleNo << ": "
      << result.error << '\n';
  return false;
}

// A save's text of the catalogue on one line of `err`, the paths in it shown as TerminalLine
// shows them.
void ReportSaveText(const std::string& text, std::ostream& err) {
  err << "decimal-cards-cli: " << JoinedLines(text) << '\n';
}

// Both files of a run saved all or nothing, named after the run with `extension`, and listed
// on `out`.
int SavePair(const CliOptions& options, const char* extension,
             const std::vector<std::string_view>& cards,
             const std::vector<std::string_view>& answers, std::ostream& out, std::ostream& err) {
  const std::string base =
      SavedFilesBaseName(options.action, options.beg_number, options.end_number, options.level);
  const std::string cards_name = base + kCardsFileSuffix + extension;
  const std::string answers_name = base + kAnswersFileSuffix + extension;
  save::AtomicSave save(options.out_dir);
  auto failure = save.Stage(cards_name, cards);
  if (!failure) failure = save.Stage(answers_name, answers);
  if (!failure) failure = save.Publish();
  for (save::MendNote note : save.Notes()) {
    for (std::string& name : note.names) name = TerminalLine(name);
    ReportSaveText(save::MendNoteText(note), err);
  }
  if (failure) {
    ReportSaveText(save::SaveFailureText({TerminalLine(failure->path), failure->error}), err);
    return kExitRunFailed;
  }
  errno = 0;
  out << TerminalLine(save.PathOf(cards_name)) << '\n'
      << TerminalLine(save.PathOf(answers_name)) << '\n';
  return FinishOutput(out, err, true);
}

int WriteRtfFiles(const CliOptions& options, RtfDocument& cards, RtfDocument& answers,
                  std::ostream& out, std::ostream& err) {
  return SavePair(options, ".rtf", cards.Finish().Pieces(), answers.Finish().Pieces(), out, err);
}

// The key that brings the run back, on its own line of `err`, once the run is out.
int ReportKey(const CardRunResult& result, int status, std::ostream& err) {
  if (status != kExitOk) return status;
  if (result.key) {
    err << "ключ серии: " << FormatSeriesKey(*result.key) << '\n';
  } else {
    err << "ключ серии: нет, --seed не меньше " << kSeriesSeedLimit << " ключом не записать\n";
  }
  return status;
}

// The two sheets for cutting, saved all or nothing like the RTF pair.
int WritePdfFiles(const CliOptions& options, const CardRun& run, std::ostream& out,
                  std::ostream& err) {
  SheetPdfRequest request;
  request.run = &run;
  request.per_page = options.per_page;
  request.font_size = options.font_size;
  request.name_line = options.name_line;
  const SheetPdfResult sheets = WriteSheetPdfs(request);
  if (!sheets.error.empty()) {
    err << "decimal-cards-cli: " << TerminalLine(sheets.error) << '\n';
    return kExitRunFailed;
  }
  if (!sheets.fits) {
    err << "decimal-cards-cli: " << options.per_page << " cards per page do not fit at "
        << options.font_size << " pt"
        << (sheets.largest_fitting > 0
                ? "; at most " + std::to_string(sheets.largest_fitting) + " fit (--per-page " +
                      std::to_string(sheets.largest_fitting) + ")"
                : "; no count fits, take a smaller --font-size")
        << '\n';
    return kExitUsage;
  }
  return SavePair(options, ".pdf", {sheets.cards_pdf}, {sheets.answers_pdf}, out, err);
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const ParseOutcome parsed = ParseCliOptions(argc, argv);
  if (const auto* help = std::get_if<HelpRequested>(&parsed)) {
    errno = 0;
    out << help->text;
    return FinishOutput(out, err);
  }
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << "decimal-cards-cli: " << TerminalLine(usage->message) << '\n';
    return kExitUsage;
  }
  const CliOptions& options = std::get<CliOptions>(parsed);

  CardRunRequest request;
  if (options.key) request = SeriesRequest(*options.key, MakeExample);
  request.action = options.action;
  request.level = options.level;
  request.beg_number = options.beg_number;
  request.end_number = options.end_number;
  if (!options.key) request.seed = options.seed;
  request.make_example = MakeExample;

  // Nothing reaches standard output before the whole run has succeeded.
  RunContext ctx;
  switch (options.format) {
    case OutputFormat::kText: {
      PlainTextDocument cards;
      PlainTextDocument answers;
      const CardRunResult result = RunCards(request, ctx, cards, answers);
      if (!Completed(result, ctx, err)) return kExitRunFailed;
      errno = 0;
      cards.WriteTo(out);
      answers.WriteTo(out);
      return ReportKey(result, FinishOutput(out, err), err);
    }
    case OutputFormat::kJsonLines: {
      JsonLinesCollector collector(options.action, options.level);
      const CardRunResult result = RunExamples(request, ctx, collector);
      if (!Completed(result, ctx, err)) return kExitRunFailed;
      errno = 0;
      collector.Lines().WriteTo(out);
      return ReportKey(result, FinishOutput(out, err), err);
    }
    case OutputFormat::kPdf: {
      const CardRun run = MakeCardRun(request, ctx);
      const CardRunResult result{run.outcome, run.error, run.seed, run.key};
      if (!Completed(result, ctx, err)) return kExitRunFailed;
      return ReportKey(result, WritePdfFiles(options, run, out, err), err);
    }
    case OutputFormat::kRtf:
    default: {
      // The RTF text is written as the run goes: no document is held beside it.
      RtfDocument cards;
      RtfDocument answers;
      const CardRunResult result = RunCards(request, ctx, cards, answers);
      if (!Completed(result, ctx, err)) return kExitRunFailed;
      return ReportKey(result, WriteRtfFiles(options, cards, answers, out, err), err);
    }
  }
}

}  // namespace dc::cli
