// The card engine as the web page calls it: a handle with a few C functions that answer in
// JSON (UTF-8), so the page needs no binding library. Every text it shows comes from here.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/card_run.h"
#include "core/decimal_text.h"
#include "core/document.h"
#include "core/file_names.h"
#include "core/plain_text_document.h"
#include "core/rtf_writer.h"
#include "core/run_context.h"
#include "core/series_key.h"
#include "generators/dispatch_table.h"
#include "core/descriptions.h"

namespace {

struct Engine {
  dc::Document cards;
  dc::Document answers;
  dc::CardRunRequest shown;  // the run the documents hold
  bool has_run = false;
  std::string reply;  // the last answer handed to the page; valid until the next call
};

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

char StyleCode(dc::TextStyle style) {
  switch (style) {
    case dc::TextStyle::kBold:
      return 'b';
    case dc::TextStyle::kBoldItalic:
      return 'i';
    case dc::TextStyle::kRegular:
      break;
  }
  return 'r';
}

// Lines as arrays of runs, each run a pair [style, text]: [[["i","Вариант 1.1."]],...].
void AppendLines(std::string& out, const dc::Document& document) {
  out += '[';
  bool first_line = true;
  for (const dc::DocumentLine& line : document.Lines()) {
    if (!first_line) out += ',';
    first_line = false;
    out += '[';
    bool first_run = true;
    for (const dc::TextRun& run : line.runs) {
      if (!first_run) out += ',';
      first_run = false;
      out += "[\"";
      out += StyleCode(run.style);
      out += "\",";
      AppendJsonString(out, run.text);
      out += ']';
    }
    out += ']';
  }
  out += ']';
}

void AppendNumberField(std::string& out, const char* name, int64_t value) {
  out += ",\"";
  out += name;
  out += "\":";
  out += std::to_string(value);
}

const char* Failure(Engine& engine, std::string_view message) {
  engine.reply = "{\"ok\":false,\"error\":";
  AppendJsonString(engine.reply, message);
  engine.reply += '}';
  return engine.reply.c_str();
}

const char* Run(Engine& engine, const dc::CardRunRequest& request) {
  dc::RunContext ctx;
  const dc::CardRunResult result = dc::RunCards(request, ctx, engine.cards, engine.answers);
  switch (result.outcome) {
    case dc::CardRunOutcome::kNothingToDo:
      return Failure(engine, "Начальный № больше конечного: карточки не сформированы.");
    case dc::CardRunOutcome::kFailed:
      engine.has_run = false;
      return Failure(engine, result.error);
    case dc::CardRunOutcome::kCompleted:
      break;
  }
  engine.shown = request;
  engine.has_run = true;
  std::string& out = engine.reply;
  out = "{\"ok\":true";
  AppendNumberField(out, "action", request.action);
  AppendNumberField(out, "level", request.level);
  AppendNumberField(out, "first", request.beg_number);
  AppendNumberField(out, "last", request.end_number);
  AppendNumberField(out, "seed", static_cast<int64_t>(result.seed));
  out += ",\"key\":";
  if (result.key) {
    AppendJsonString(out, dc::FormatSeriesKey(*result.key));
    AppendNumberField(out, "seriesFirst", result.key->first_card);
    AppendNumberField(out, "seriesLast", result.key->last_card);
  } else {
    out += "null";
  }
  out += ",\"cards\":";
  AppendLines(out, engine.cards);
  out += ",\"answers\":";
  AppendLines(out, engine.answers);
  out += '}';
  return out.c_str();
}

bool ValidRun(int action, int level, int first, int last) {
  return action >= 1 && action <= 7 && level >= 1 && level <= 3 && first >= 1 && first <= 9999 &&
         last >= 1 && last <= 9999;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Engine* dc_engine_create() {
  return new Engine;
}

EMSCRIPTEN_KEEPALIVE void dc_engine_destroy(Engine* engine) {
  delete engine;
}

// A run of cards first..last; a negative seed means one drawn from the clock.
EMSCRIPTEN_KEEPALIVE const char* dc_run(Engine* engine, int action, int level, int first, int last,
                                        double seed) {
  if (!ValidRun(action, level, first, last)) return Failure(*engine, "Неверные параметры.");
  dc::CardRunRequest request;
  request.action = action;
  request.level = level;
  request.beg_number = first;
  request.end_number = last;
  if (seed >= 0) request.seed = static_cast<uint64_t>(seed);
  request.make_example = dc::MakeExample;
  return Run(*engine, request);
}

// The text the command line prints for the same run, the cards then the answers, without
// keeping the documents: the engine's own work, for measuring it.
EMSCRIPTEN_KEEPALIVE const char* dc_run_text(Engine* engine, int action, int level, int first,
                                             int last, double seed) {
  if (!ValidRun(action, level, first, last) || seed < 0) {
    return Failure(*engine, "Неверные параметры.");
  }
  dc::CardRunRequest request;
  request.action = action;
  request.level = level;
  request.beg_number = first;
  request.end_number = last;
  request.seed = static_cast<uint64_t>(seed);
  request.make_example = dc::MakeExample;
  dc::RunContext ctx;
  dc::PlainTextDocument cards;
  dc::PlainTextDocument answers;
  const dc::CardRunResult result = dc::RunCards(request, ctx, cards, answers);
  if (result.outcome != dc::CardRunOutcome::kCompleted) return Failure(*engine, result.error);
  engine->reply = cards.Text() + answers.Text();
  return engine->reply.c_str();
}

// The cards first..last of the series a key names (0, 0: the whole series).
EMSCRIPTEN_KEEPALIVE const char* dc_run_key(Engine* engine, const char* key_text, int first,
                                            int last) {
  const auto parsed = dc::ParseSeriesKey(key_text);
  if (const auto* error = std::get_if<dc::SeriesKeyError>(&parsed)) {
    return Failure(*engine, dc::SeriesKeyErrorText(*error));
  }
  const auto& key = std::get<dc::SeriesKey>(parsed);
  dc::CardRunRequest request = dc::SeriesRequest(key, dc::MakeExample);
  if (first != 0 || last != 0) {
    if (first < key.first_card || last > key.last_card || first > last) {
      return Failure(*engine, "В серии этого ключа карточки с " + std::to_string(key.first_card) +
                                  " по " + std::to_string(key.last_card) + ".");
    }
    request.beg_number = first;
    request.end_number = last;
  }
  return Run(*engine, request);
}

// The text of a number as the cards print it; the module's own arithmetic and library decide
// it, so it is checked against the native texts.
EMSCRIPTEN_KEEPALIVE const char* dc_decimal_text(Engine* engine, double value) {
  engine->reply = dc::DecimalText(value);
  return engine->reply.c_str();
}

// The lines of the description: 0 for every card, 1..7 for the kinds of an action set.
EMSCRIPTEN_KEEPALIVE const char* dc_description(Engine* engine, int action) {
  const std::vector<std::string>& lines =
      action == 0 ? dc::GeneralDescription() : dc::KindDescription(action);
  std::string& out = engine->reply;
  out = "[";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, lines[i]);
  }
  out += ']';
  return out.c_str();
}

// The RTF of the cards (0) or the answers (1) of the run shown, as the window saves them.
EMSCRIPTEN_KEEPALIVE const char* dc_rtf(Engine* engine, int answers) {
  if (!engine->has_run) return "";
  engine->reply = dc::WriteRtf(answers ? engine->answers : engine->cards);
  return engine->reply.c_str();
}

// The name the window gives that RTF file.
EMSCRIPTEN_KEEPALIVE const char* dc_rtf_name(Engine* engine, int answers) {
  if (!engine->has_run) return "";
  const dc::CardRunRequest& run = engine->shown;
  engine->reply = dc::SavedFilesBaseName(run.action, run.beg_number, run.end_number, run.level) +
                  (answers ? dc::kAnswersFileSuffix : dc::kCardsFileSuffix) + ".rtf";
  return engine->reply.c_str();
}

}  // extern "C"
