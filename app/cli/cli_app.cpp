#include "cli/cli_app.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/atomic_save.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "core/card_run.h"
#include "core/file_names.h"
#include "core/rtf_writer.h"
#include "generators/dispatch_table.h"

namespace dc::cli {
namespace {

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class JsonLinesCollector : public CardRunObserver {
 public:
  JsonLinesCollector(int action, int level) : action_(action), level_(level) {}
  void ExampleMade(const RunContext& ctx) override {
    lines_ += ExampleJsonLine(ctx, action_, level_);
    lines_ += '\n';
  }
  const std::string& Lines() const { return lines_; }

 private:
  int action_;
  int level_;
  std::string lines_;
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

void WriteText(const Document& document, std::ostream& out) {
  for (const auto& line : document.Lines()) out << line.Text() << '\n';
}

int WriteRtfFiles(const CliOptions& options, const Document& cards, const Document& answers,
                  std::ostream& out, std::ostream& err) {
  const std::string base =
      SavedFilesBaseName(options.action, options.beg_number, options.end_number, options.level);
  const std::string cards_name = base + kCardsFileSuffix + ".rtf";
  const std::string answers_name = base + kAnswersFileSuffix + ".rtf";
  AtomicSave save(options.out_dir);
  std::string error = save.Stage(cards_name, WriteRtf(cards));
  if (error.empty()) error = save.Stage(answers_name, WriteRtf(answers));
  if (error.empty()) error = save.Publish();
  if (!error.empty()) {
    err << "decimal-cards-cli: " << OneLine(error) << '\n';
    return kExitRunFailed;
  }
  errno = 0;
  out << save.PathOf(cards_name) << '\n' << save.PathOf(answers_name) << '\n';
  return FinishOutput(out, err, true);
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
    err << "decimal-cards-cli: " << OneLine(usage->message) << '\n';
    return kExitUsage;
  }
  const CliOptions& options = std::get<CliOptions>(parsed);

  CardRunRequest request;
  request.action = options.action;
  request.level = options.level;
  request.beg_number = options.beg_number;
  request.end_number = options.end_number;
  request.seed = options.seed;
  request.make_example = MakeExample;

  RunContext ctx;
  Document cards;
  Document answers;
  JsonLinesCollector collector(options.action, options.level);
  const CardRunResult result = RunCards(request, ctx, cards, answers, &collector);
  if (result.outcome == CardRunOutcome::kFailed) {
    err << "decimal-cards-cli: card " << ctx.CardNo << ", example " << ctx.ExampleNo << ": "
        << result.error << '\n';
    return kExitRunFailed;
  }

  errno = 0;
  switch (options.format) {
    case OutputFormat::kText:
      WriteText(cards, out);
      WriteText(answers, out);
      break;
    case OutputFormat::kJsonLines:
      out << collector.Lines();
      break;
    case OutputFormat::kRtf:
      return WriteRtfFiles(options, cards, answers, out, err);
  }
  return FinishOutput(out, err);
}

}  // namespace dc::cli
