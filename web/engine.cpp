// The card engine as the web page calls it: a handle keeping the session the window keeps, and
// C functions that mirror the teacher's commands. Each answers in JSON (UTF-8) or plain text,
// made by the core: its limits, refusals, series rule, file names and texts. A text comes in
// as a pointer to the module's heap and a length.

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/decimal/decimal_text.h"
#include "core/documents/card_documents.h"
#include "core/documents/document.h"
#include "core/documents/plain_text_document.h"
#include "core/documents/rtf_writer.h"
#include "core/run/run_context.h"
#include "core/run/run_model.h"
#include "core/series/run_limits.h"
#include "core/series/series_key.h"
#include "core/session/run_rules.h"
#include "core/session/run_session.h"
#include "core/texts/descriptions.h"
#include "core/texts/texts.h"
#include "engine_answers.h"
#include "engine_moodle.h"
#include "generators/dispatch_table.h"
#include "sheet/plan/sheet_plan.h"

namespace {

using dc::web::Dump;
using dc::web::FailureJson;
using dc::web::RefusalJson;

// The longest error text the page has the engine put into its message.
constexpr size_t kReportedErrorLimit = 300;

struct Engine {
  dc::RunSession session;
  std::string reply;  // the last answer handed to the page; valid until the next call
};

const char* Reply(Engine& engine, std::string text) {
  engine.reply = std::move(text);
  return engine.reply.c_str();
}

const char* ReplyState(Engine& engine) {
  return Reply(engine, Dump(dc::web::StateJson(engine.session)));
}

// A number from the page (a field's value: perhaps NaN, a fraction or huge) as an int; one that
// is no whole int becomes one that no limit admits.
int WholeNumber(double value) {
  constexpr int kNone = std::numeric_limits<int>::min();
  if (!std::isfinite(value) || value != std::trunc(value)) return kNone;
  if (value <= kNone || value > std::numeric_limits<int>::max()) return kNone;
  return static_cast<int>(value);
}

// A negative seed: one drawn from the clock.
std::optional<uint64_t> SeedOf(double seed) {
  if (!std::isfinite(seed) || seed < 0) return std::nullopt;
  return static_cast<uint64_t>(seed);
}

// The text at most `limit` bytes long, not cut inside a character.
std::string_view Bounded(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

const char* Make(Engine& engine, std::optional<uint64_t> seed) {
  const dc::RunDecision decision = engine.session.Decide(seed, dc::MakeExample);
  if (const auto* refusal = std::get_if<dc::RunRefusal>(&decision)) {
    return Reply(engine, RefusalJson(refusal->Text()));
  }
  // The run shown and the last answer go first, so a long run never holds two of each.
  engine.session.ForgetShown();
  std::string().swap(engine.reply);
  dc::RunContext ctx;
  engine.session.Show(dc::MakeCardRun(std::get<dc::CardRunRequest>(decision), ctx));
  const dc::CardRun& run = *engine.session.Shown();
  if (!run.Completed()) return Reply(engine, FailureJson(run.error, engine.session));
  return Reply(engine, dc::web::RunJson(engine.session));
}

dc::SavedFile FileOf(int answers) {
  return answers ? dc::SavedFile::kAnswers : dc::SavedFile::kCards;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Engine* dc_engine_create() {
  return new Engine;
}

EMSCRIPTEN_KEEPALIVE void dc_engine_destroy(Engine* engine) {
  delete engine;
}

// The whole catalogue of texts, key to text.
EMSCRIPTEN_KEEPALIVE const char* dc_texts(Engine* engine) {
  return Reply(*engine, dc::TextsAsJson());
}

// What the page must know before it hands anything over: the card numbers' limits for its
// fields, the longest key text read (a longer one gets the refusal given here without reaching
// the engine) and the longest error text it reports.
EMSCRIPTEN_KEEPALIVE const char* dc_bounds(Engine* engine) {
  return Reply(*engine,
               Dump({{"firstCard", dc::kFirstCardNumber},
                     {"lastCard", dc::kLargestCardNumber},
                     {"keyTextLimit", dc::kSeriesKeyTextLimit},
                     {"keyTextRefusal", dc::SeriesKeyErrorText(dc::SeriesKeyError::kLength)},
                     {"reportedErrorLimit", kReportedErrorLimit},
                     {"titleLimit", dc::kTitleLimit}}));
}

// The lines of the description: 0 for every card, 1..7 for the kinds of an action set.
EMSCRIPTEN_KEEPALIVE const char* dc_description(Engine* engine, double action) {
  const int set = WholeNumber(action);
  return Reply(*engine, Dump(set == 0 ? dc::GeneralDescription() : dc::KindDescription(set)));
}

// The teacher's choices; each answers the session's state.
EMSCRIPTEN_KEEPALIVE const char* dc_choose_action(Engine* engine, double action) {
  engine->session.ChooseAction(WholeNumber(action));
  return ReplyState(*engine);
}

EMSCRIPTEN_KEEPALIVE const char* dc_choose_level(Engine* engine, double level) {
  engine->session.ChooseLevel(WholeNumber(level));
  return ReplyState(*engine);
}

EMSCRIPTEN_KEEPALIVE const char* dc_choose_range(Engine* engine, double first, double last) {
  engine->session.ChooseRange(WholeNumber(first), WholeNumber(last));
  return ReplyState(*engine);
}

EMSCRIPTEN_KEEPALIVE const char* dc_leave_series(Engine* engine) {
  engine->session.LeaveSeries();
  return ReplyState(*engine);
}

// "Сформировать": the cards the choice gives under the key in force; a negative seed means
// one drawn from the clock (a key in force brings its own).
EMSCRIPTEN_KEEPALIVE const char* dc_make(Engine* engine, double seed) {
  return Make(*engine, SeedOf(seed));
}

// "По ключу": the key's series, or the cards first..last of it (one number given: that card
// alone). A key that cannot be read, or cards it does not hold, change nothing.
EMSCRIPTEN_KEEPALIVE const char* dc_take_key(Engine* engine, const char* text, size_t length,
                                             int has_first, double first, int has_last,
                                             double last) {
  const auto parsed = dc::ParseSeriesKey(std::string_view(text, length));
  if (const auto* error = std::get_if<dc::SeriesKeyError>(&parsed)) {
    return Reply(*engine, RefusalJson(dc::SeriesKeyErrorText(*error)));
  }
  const dc::SeriesKey& key = std::get<dc::SeriesKey>(parsed);
  dc::RunChoice choice = dc::ChoiceOfKey(key);
  if (has_first || has_last) {
    choice.first = WholeNumber(has_first ? first : last);
    choice.last = WholeNumber(has_last ? last : first);
  }
  const dc::RunDecision decision = dc::DecideRun(choice, key, std::nullopt, dc::MakeExample);
  if (const auto* refusal = std::get_if<dc::RunRefusal>(&decision)) {
    return Reply(*engine, RefusalJson(refusal->Text()));
  }
  engine->session.TakeKey(key);
  engine->session.ChooseRange(choice.first, choice.last);
  return Make(*engine, std::nullopt);
}

// The sheets of the run shown as the core lays them out, for the browser to print: `options`
// is the sheet's choices as JSON ({"perPage":6,"fontSize":12,"nameLine":true,"keyOnCards":true,
// "title":"","answerBlanks":false,"checkAddress":"","kind":"cards"|"answers"|"table"}). A run
// of more than `limit` cards is refused: the browser takes too long to lay it out.
EMSCRIPTEN_KEEPALIVE const char* dc_sheet(Engine* engine, const char* options, size_t length,
                                          double limit) {
  if (!engine->session.CanSave()) return Reply(*engine, RefusalJson(""));
  const dc::CardRun& run = *engine->session.Shown();
  const auto count = static_cast<long long>(run.cards.size());
  if (count > WholeNumber(limit)) {
    return Reply(*engine,
                 RefusalJson(dc::Text(dc::TextId::kWebPrintLimit, {WholeNumber(limit), count})));
  }
  const auto choices = dc::web::SheetChoicesOf(std::string_view(options, length));
  if (!choices) return Reply(*engine, RefusalJson(""));
  const dc::SheetPlan plan(run, choices->options);
  return Reply(*engine, dc::web::SheetJson(plan, choices->kind));
}

// The RTF of the cards (0) or the answers (1) of the run shown, as the window saves them.
EMSCRIPTEN_KEEPALIVE const char* dc_rtf(Engine* engine, int answers) {
  if (!engine->session.CanSave()) return Reply(*engine, "");
  std::string().swap(engine->reply);
  dc::RtfDocument rtf;
  dc::DiscardedDocument other;
  if (answers) {
    dc::WriteRunDocuments(*engine->session.Shown(), other, rtf);
  } else {
    dc::WriteRunDocuments(*engine->session.Shown(), rtf, other);
  }
  return Reply(*engine, rtf.Finish().ToString());
}

// The name the window gives that RTF file.
EMSCRIPTEN_KEEPALIVE const char* dc_rtf_name(Engine* engine, int answers) {
  return Reply(*engine, engine->session.ShownFileName(FileOf(answers), ".rtf"));
}

// The status line after both RTF files were handed to the browser.
EMSCRIPTEN_KEEPALIVE const char* dc_saved_text(Engine* engine) {
  const dc::RunSession& session = engine->session;
  return Reply(*engine, dc::Text(dc::TextId::kFilesSaved,
                                 {session.ShownFileName(dc::SavedFile::kCards, ".rtf"),
                                  session.ShownFileName(dc::SavedFile::kAnswers, ".rtf")}));
}

// "Для Moodle": the Moodle XML (0) or GIFT (1) question file of the run shown, as the command
// line writes it; empty when there is no run to save or an answer cannot be written for Moodle.
EMSCRIPTEN_KEEPALIVE const char* dc_moodle(Engine* engine, int gift) {
  if (!engine->session.CanSave()) return Reply(*engine, "");
  std::string().swap(engine->reply);
  return Reply(*engine,
               dc::web::MoodleFileText(*engine->session.Shown(), dc::web::MoodleFileOf(gift)));
}

// The name of that file.
EMSCRIPTEN_KEEPALIVE const char* dc_moodle_name(Engine* engine, int gift) {
  if (!engine->session.CanSave()) return Reply(*engine, "");
  return Reply(*engine,
               dc::web::MoodleFileNameOf(*engine->session.Shown(), dc::web::MoodleFileOf(gift)));
}

// The status line after both files were handed to the browser, or (`written` 0) why not.
EMSCRIPTEN_KEEPALIVE const char* dc_moodle_status(Engine* engine, int written) {
  if (!engine->session.CanSave()) return Reply(*engine, "");
  return Reply(*engine, dc::web::MoodleStatusText(*engine->session.Shown(), written != 0));
}

// The status line after an engine stopped and a fresh one took its place.
EMSCRIPTEN_KEEPALIVE const char* dc_stopped_text(Engine* engine, const char* error, size_t length) {
  const std::string_view reason = Bounded(std::string_view(error, length), kReportedErrorLimit);
  return Reply(*engine, dc::Text(dc::TextId::kPageStopped, {reason}));
}

// The text the command line prints for a run with a seed, the cards then the answers, made
// without the session: the engine's own work, for measuring it.
EMSCRIPTEN_KEEPALIVE const char* dc_run_text(Engine* engine, double action, double level,
                                             double first, double last, double seed) {
  const dc::RunChoice choice{WholeNumber(action), WholeNumber(level), WholeNumber(first),
                             WholeNumber(last)};
  const dc::RunDecision decision =
      dc::DecideRun(choice, std::nullopt, SeedOf(seed), dc::MakeExample);
  if (const auto* refusal = std::get_if<dc::RunRefusal>(&decision)) {
    return Reply(*engine, RefusalJson(refusal->Text()));
  }
  dc::RunContext ctx;
  dc::PlainTextDocument cards;
  dc::PlainTextDocument answers;
  const dc::CardRunResult result =
      dc::RunCards(std::get<dc::CardRunRequest>(decision), ctx, cards, answers);
  if (result.outcome != dc::CardRunOutcome::kCompleted) {
    return Reply(*engine, RefusalJson(result.error));
  }
  return Reply(*engine, cards.Text() + answers.Text());
}

// The text of a number as the cards print it; the module's own arithmetic and library decide
// it, so it is checked against the native texts.
EMSCRIPTEN_KEEPALIVE const char* dc_decimal_text(Engine* engine, double value) {
  return Reply(*engine, dc::DecimalText(value));
}

}  // extern "C"
