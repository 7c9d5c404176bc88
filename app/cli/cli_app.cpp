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
#include "core/documents/card_documents.h"
#include "core/documents/file_names.h"
#include "core/documents/rtf_writer.h"
#include "core/documents/text_buffer.h"
#include "core/documents/text_output.h"
#include "core/quiz/moodle_gift.h"
#include "core/quiz/moodle_xml.h"
#include "core/run/run_model.h"
#include "core/series/series_key.h"
#include "core/texts/system_error_text.h"
#include "core/texts/texts.h"
#include "generators/dispatch_table.h"
#include "save/atomic_save.h"

namespace dc::cli {
namespace {

void ErrorLine(std::ostream& err, std::string_view text) {
  err << "decimal-cards-cli: " << TerminalLine(text) << '\n';
}

// Flushes what was written to `out` (standard output) and reports a failed write on one line:
// a full disk or a closed pipe must not pass for a complete listing. `saved` tells that files
// were written all the same.
int FinishOutput(std::ostream& out, std::ostream& err, bool saved = false) {
  out.flush();
  if (out) return kExitOk;
  const int error = errno;
  std::string text = Text(TextId::kCliCannotPrint, {SystemErrorText(error)});
  if (saved) text += Text(TextId::kCliFilesSavedAnyway);
  ErrorLine(err, text);
  return kExitRunFailed;
}

// Reports a failed run on `err`; true when the run completed.
bool Completed(CardRunOutcome outcome, const std::string& error, const RunContext& ctx,
               std::ostream& err) {
  if (outcome != CardRunOutcome::kFailed) return true;
  ErrorLine(err, Text(TextId::kCliRunFailed, {ctx.CardNo, ctx.ExampleNo, error}));
  return false;
}

// A save's text of the catalogue on one line of `err`, the paths in it shown as TerminalLine
// shows them.
void ReportSaveText(const std::string& text, std::ostream& err) {
  err << "decimal-cards-cli: " << JoinedLines(text) << '\n';
}

// Publishes the files staged into `save` (unless staging failed), tells what it mended and
// why it failed, and lists the files saved on `out`.
int PublishFiles(save::AtomicSave& save, const std::vector<std::string>& names,
                 std::optional<save::SaveFailure> failure, std::ostream& out, std::ostream& err) {
  if (!failure) failure = save.Publish();
  for (save::MendNote note : save.Notes()) {
    for (std::string& name : note.names) name = TerminalLine(name);
    note.record = TerminalLine(note.record);
    ReportSaveText(save::MendNoteText(note), err);
  }
  if (failure) {
    ReportSaveText(save::SaveFailureText({TerminalLine(failure->path), failure->error}), err);
    return kExitRunFailed;
  }
  errno = 0;
  for (const std::string& name : names) out << TerminalLine(save.PathOf(name)) << '\n';
  return FinishOutput(out, err, true);
}

// The files of a run saved all or nothing, and listed on `out`.
int SaveFiles(const CliOptions& options,
              const std::vector<std::pair<std::string, std::vector<std::string_view>>>& files,
              std::ostream& out, std::ostream& err) {
  save::AtomicSave save(options.out_dir);
  std::optional<save::SaveFailure> failure;
  std::vector<std::string> names;
  for (const auto& [name, contents] : files) {
    names.push_back(name);
    if (!failure) failure = save.Stage(name, contents);
  }
  return PublishFiles(save, names, failure, out, err);
}

std::string FileName(const CardRunRequest& request, SavedFile file, std::string_view extension) {
  return SavedFileName(request.action, request.beg_number, request.end_number, request.level, file,
                       extension);
}

std::string FileName(const CardRun& run, SavedFile file, std::string_view extension) {
  return SavedFileName(run.action, run.first, run.last, run.level, file, extension);
}

// The two RTF files, as the window saves them.
int WriteRtfFiles(const CliOptions& options, const CardRunRequest& request, RtfDocument& cards,
                  RtfDocument& answers, std::ostream& out, std::ostream& err) {
  return SaveFiles(options,
                   {{FileName(request, SavedFile::kCards, ".rtf"), cards.Finish().Pieces()},
                    {FileName(request, SavedFile::kAnswers, ".rtf"), answers.Finish().Pieces()}},
                   out, err);
}

// The two sheets for cutting, saved all or nothing like the RTF pair, each written straight
// into its temporary file. A count that does not fit is bad input: refused before anything is
// written.
int WritePdfFiles(const CliOptions& options, const CardRun& run, std::ostream& out,
                  std::ostream& err) {
  const std::vector<std::string> names = {FileName(run, SavedFile::kCards, ".pdf"),
                                          FileName(run, SavedFile::kAnswers, ".pdf")};
  save::AtomicSave save(options.out_dir);
  SheetPdfRequest request;
  request.run = &run;
  request.sheet = options.sheet;
  request.answers_table = options.answers_table;
  request.stage = [&](bool answers, const save::AtomicSave::Writer& write) {
    return save.StageStream(names[answers ? 1 : 0], write);
  };
  const SheetPdfResult sheets = WriteSheetPdfs(request);
  if (!sheets.error.empty()) {
    ErrorLine(err, sheets.error);
    return kExitRunFailed;
  }
  if (!sheets.fits) {
    const SheetPlan plan(run, options.sheet);
    const int largest = plan.LargestFittingCount();
    ErrorLine(err, plan.NoFitText() + " " +
                       (largest > 0 ? Text(TextId::kCliTakeCount, {largest})
                                    : Text(TextId::kCliTakeSize)));
    return kExitUsage;
  }
  return PublishFiles(save, names, sheets.failure, out, err);
}

// A question file for Moodle: one card a question (Moodle XML) or one example a question
// (GIFT), saved with the same care as a pair.
int WriteMoodleFile(const CliOptions& options, const CardRun& run, std::ostream& out,
                    std::ostream& err) {
  const bool xml = options.format == OutputFormat::kMoodleXml;
  TextBuffer text;
  const bool written = xml ? WriteMoodleXml(run, text) : WriteGift(run, text);
  if (!written) {
    ErrorLine(err, Text(TextId::kCliMoodleFailed));
    return kExitRunFailed;
  }
  const std::string name = MoodleFileName(run.action, run.first, run.last, run.level,
                                          xml ? MoodleFile::kXml : MoodleFile::kGift);
  return SaveFiles(options, {{name, text.Pieces()}}, out, err);
}

// The key that brings the run back, on its own line of `err`, once the run is out.
int ReportKey(const std::optional<SeriesKey>& key, int status, std::ostream& err) {
  if (status != kExitOk) return status;
  if (key) {
    err << Text(TextId::kCliKeyLine, {FormatSeriesKey(*key)}) << '\n';
  } else {
    err << Text(TextId::kCliNoKeyLine, {static_cast<unsigned long long>(kSeriesSeedLimit)}) << '\n';
  }
  return status;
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
    ErrorLine(err, usage->message);
    return kExitUsage;
  }
  const CliOptions& options = std::get<CliOptions>(parsed);
  const RunDecision decision = DecideRun(options.choice, options.key, options.seed, MakeExample);
  if (const auto* refusal = std::get_if<RunRefusal>(&decision)) {
    ErrorLine(err, refusal->Text());
    return kExitUsage;
  }

  // Nothing reaches standard output before the whole run has succeeded.
  const CardRunRequest& request = std::get<CardRunRequest>(decision);
  RunContext ctx;
  if (options.format == OutputFormat::kJsonLines) {
    // Each example kept as it is made, in less room than the run's cards take.
    JsonLinesWriter lines(request.action, request.level);
    lines.Reserve(static_cast<size_t>(request.end_number - request.beg_number + 1) *
                  kExamplesPerCard);
    const CardRunResult result = RunCards(request, ctx, &lines);
    if (!Completed(result.outcome, result.error, ctx, err)) return kExitRunFailed;
    errno = 0;
    lines.WriteTo(out);
    return ReportKey(result.key, FinishOutput(out, err), err);
  }
  if (options.format == OutputFormat::kRtf) {
    // Both documents written as the cards are made: a long run never holds its cards as well.
    RtfDocument cards;
    RtfDocument answers;
    CardDocumentsWriter writer(cards, answers);
    const CardRunResult result = RunCards(request, ctx, &writer);
    if (!Completed(result.outcome, result.error, ctx, err)) return kExitRunFailed;
    errno = 0;
    return ReportKey(result.key, WriteRtfFiles(options, request, cards, answers, out, err), err);
  }
  const CardRun run = MakeCardRun(request, ctx);
  if (!Completed(run.outcome, run.error, ctx, err)) return kExitRunFailed;
  errno = 0;
  switch (options.format) {
    case OutputFormat::kText:
      WriteRunText(run, out);
      return ReportKey(run.key, FinishOutput(out, err), err);
    case OutputFormat::kPdf:
      return ReportKey(run.key, WritePdfFiles(options, run, out, err), err);
    case OutputFormat::kMoodleXml:
    case OutputFormat::kGift:
      return ReportKey(run.key, WriteMoodleFile(options, run, out, err), err);
    case OutputFormat::kJsonLines:
    case OutputFormat::kRtf:
      break;  // written above, as their cards are made
  }
  return kExitRunFailed;
}

}  // namespace dc::cli
