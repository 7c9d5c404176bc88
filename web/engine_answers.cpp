/*
 * Builds every JSON text the page receives from the engine: refusals, failures, the session's
 * state, the shown run with both panes' documents, a sheet's laid-out pages, and the sheet choices
 * read back from the page. Every text goes through Dump, so bad UTF-8 from the core is replaced
 * and never thrown over. StateJson is shared by FailureJson and RunJson, so both carry the same
 * state object. RunJson writes a head object with nlohmann, then appends the document lines by
 * hand into the same string. SheetChoicesOf turns the page's options into SheetOptions, keeping
 * defaults for absent fields and refusing values outside the sheet's choice lists.
 */
#include "engine_answers.h"

#include <algorithm>
#include <cmath>

#include "core/check/check_address.h"
#include "core/documents/card_documents.h"
#include "core/documents/card_texts.h"
#include "core/documents/document.h"
#include "core/series/series_key.h"
#include "core/session/run_rules.h"
#include "core/texts/texts.h"
#include "sheet/plan/sheet_font.h"

namespace dc::web {
namespace {

// Goes through Dump, so a run's text with invalid UTF-8 is replaced rather than making the dump
// throw.
void Append(std::string& out, const nlohmann::json& value) {
  out += Dump(value);
}

// A pane's document: each line an array of runs. Most runs are regular, so they go as bare
// strings; a run of 9999 cards stays as short as the panes' text allows.
void AppendLines(std::string& out, const Document& document) {
  // Arrays are written by hand, with a comma before every item but the first; a line with a
  // regular "2+3=" and a bold "5" becomes ["2+3=",["b","5"]].
  out += '[';
  bool first_line = true;
  for (const DocumentLine& line : document.Lines()) {
    if (!first_line) out += ',';
    first_line = false;
    out += '[';
    bool first_run = true;
    for (const TextRun& run : line.runs) {
      if (!first_run) out += ',';
      first_run = false;
      switch (run.style) {
        case TextStyle::kRegular:
          Append(out, run.text);
          break;
        case TextStyle::kBold:
          Append(out, nlohmann::json::array({"b", run.text}));
          break;
        case TextStyle::kBoldItalic:
          Append(out, nlohmann::json::array({"i", run.text}));
          break;
      }
    }
    out += ']';
  }
  out += ']';
}

// The count line under the card range: the count of a choice within the limits, 0 for a
// reversed range as in the window, and for any other choice the reason it cannot be made.
std::string CountText(const RunChoice& choice) {
  // CheckChoice gives no refusal for a choice that can be made; then the count is last - first +
  // 1, so cards 3..10 give 8.
  const std::optional<RunRefusal> refusal = CheckChoice(choice);
  if (!refusal) return Text(TextId::kCardCount, {choice.last - choice.first + 1});
  // A reversed range shows a count of 0, as the window does, instead of the refusal's words.
  if (refusal->reason == RefusalReason::kReversedRange) return Text(TextId::kCardCount, {0});
  return Text(TextId::kWebCountUnknown, {refusal->Text()});
}

}  // namespace

std::string Dump(const nlohmann::json& value) {
  // Indent -1 gives compact output, and ensure_ascii false keeps Cyrillic as raw UTF-8 bytes; the
  // replace handler puts U+FFFD for invalid bytes where the default would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RefusalJson(std::string_view message) {
  return Dump({{"ok", false}, {"error", message}});
}

std::string FailureJson(std::string_view message, const RunSession& session) {
  return Dump({{"ok", false}, {"error", message}, {"state", StateJson(session)}});
}

nlohmann::json StateJson(const RunSession& session) {
  const RunChoice& choice = session.Choice();
  // keyInForce stays null and its text empty unless the session holds a key; then both are filled
  // below.
  nlohmann::json state = {{"action", choice.action},    {"level", choice.level},
                          {"first", choice.first},      {"last", choice.last},
                          {"count", CountText(choice)}, {"canSave", session.CanSave()},
                          {"keyInForce", nullptr},      {"keyInForceText", ""}};
  if (const std::optional<SeriesKey>& key = session.KeyInForce()) {
    const std::string key_text = FormatSeriesKey(*key);
    state["keyInForce"] = key_text;
    state["keyInForceText"] =
        Text(TextId::kWebKeyInForce, {key_text, key->first_card, key->last_card});
  }
  return state;
}

std::string RunJson(const RunSession& session) {
  const CardRun& run = *session.Shown();
  const nlohmann::json head = {
      {"ok", true},
      {"action", run.action},
      {"level", run.level},
      {"first", run.first},
      {"last", run.last},
      {"seriesFirst", run.series_first},
      {"seriesLast", run.series_last},
      {"seed", run.seed},
      {"key", run.key ? nlohmann::json(FormatSeriesKey(*run.key)) : nlohmann::json(nullptr)},
      {"status", session.ShownStatusText()},
      {"state", StateJson(session)}};
  // The dump of an object always ends with '}', which is popped so the documents' members can
  // follow inside the same object.
  std::string out = Dump(head);
  out.pop_back();  // the object goes on with the documents
  // Both documents are written anew from the shown run on every call and streamed straight into
  // the text, with no json tree of their lines.
  Document cards;
  Document answers;
  WriteRunDocuments(run, cards, answers);
  out += ",\"cards\":";
  AppendLines(out, cards);
  out += ",\"answers\":";
  AppendLines(out, answers);
  out += '}';
  return out;
}

std::string SheetJson(const SheetPlan& plan, SheetKind kind) {
  // Two decimals of a point: a hundredth of a millimetre is finer than any printer.
  const auto point = [](double value) { return std::round(value * 100) / 100; };
  nlohmann::json pages = nlohmann::json::array();
  // The largest count that fits is reported even when the cards fit.
  const int largest = plan.LargestFittingCount();
  // Card pages are laid out only when the cards fit; answer and table pages always are, so a run
  // that does not fit gets "pages":[] with fits false.
  if (plan.CardsFit() || kind != SheetKind::kCards) {
    for (int index = 0; index < plan.PageCount(kind); ++index) {
      const SheetPage page = plan.Page(kind, index);
      nlohmann::json texts = nlohmann::json::array();
      for (const PlacedText& text : page.texts) {
        // Positional array: x, the top of the line (baseline y less the ascent), size, bold flag,
        // right-aligned flag, text; for example, x 12.3456 is sent as 12.35.
        texts.push_back({point(text.x), point(text.y - FontAscent(text.size)), text.size,
                         text.face == FontFace::kBold ? 1 : 0, text.right_aligned ? 1 : 0,
                         text.text});
      }
      nlohmann::json lines = nlohmann::json::array();
      for (const PlacedLine& line : page.lines) {
        lines.push_back({point(line.x1), point(line.y1), point(line.x2), point(line.y2), line.width,
                         line.dashed ? 1 : 0});
      }
      nlohmann::json codes = nlohmann::json::array();
      for (const PlacedCode& code : page.codes) {
        codes.push_back({point(code.x), point(code.y), point(code.side), code.text});
      }
      pages.push_back({{"w", point(page.width)},
                       {"h", point(page.height)},
                       {"t", std::move(texts)},
                       {"l", std::move(lines)},
                       {"c", std::move(codes)}});
    }
  }
  // lineHeight is ascent plus descent at size 1; the page multiplies it by each text's size.
  return Dump({{"ok", true},
               {"fits", plan.CardsFit()},
               {"text", plan.NoFitText()},
               {"largest", largest},
               {"take", largest > 0 ? Text(TextId::kTakeFitting, {largest}) : std::string()},
               {"lineHeight", FontAscent(1) + FontDescent(1)},
               {"pages", std::move(pages)}});
}

std::optional<SheetChoices> SheetChoicesOf(std::string_view json) {
  // Far more than any choices take.
  constexpr size_t kLongest = 4096;
  // The length is checked before parsing, so an overlong text is never parsed.
  if (json.size() > kLongest) return std::nullopt;
  // With exceptions off, bad syntax gives a discarded value, which is not an object and so is
  // refused here.
  const nlohmann::json read = nlohmann::json::parse(json, nullptr, false);
  if (!read.is_object()) return std::nullopt;
  // A field that is absent or of another type keeps the default: "perPage":6.5 is no integer, so
  // the default count stays and is checked below like any other.
  const auto number = [&](const char* name, int fallback) {
    const auto found = read.find(name);
    return found != read.end() && found->is_number_integer() ? found->get<int>() : fallback;
  };
  const auto flag = [&](const char* name, bool fallback) {
    const auto found = read.find(name);
    return found != read.end() && found->is_boolean() ? found->get<bool>() : fallback;
  };
  const auto text = [&](const char* name) {
    const auto found = read.find(name);
    return found != read.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  SheetChoices choices;
  SheetOptions& options = choices.options;
  options.cards_per_page = number("perPage", options.cards_per_page);
  options.font_size = number("fontSize", options.font_size);
  options.name_line = flag("nameLine", options.name_line);
  options.key_on_cards = flag("keyOnCards", options.key_on_cards);
  options.answer_blanks = flag("answerBlanks", options.answer_blanks);
  options.title = text("title");
  // The page gives its own address: one a phone cannot open (a file on the teacher's disk, say)
  // makes no codes rather than useless ones.
  options.check_address = text("checkAddress");
  // A cleared address makes the sheet without codes.
  if (!IsCheckAddress(options.check_address)) options.check_address.clear();
  const auto one_of = [](const auto& choices, int value) {
    return std::find(choices.begin(), choices.end(), value) != choices.end();
  };
  // A count, size or title outside the sheet's limits refuses the whole choices rather than being
  // brought into range.
  if (!one_of(kCardsPerPageChoices, options.cards_per_page) ||
      !one_of(kFontSizeChoices, options.font_size) || options.title.size() > kTitleLimit) {
    return std::nullopt;
  }
  // An absent kind reads as "" and is refused, so the page must always name one of "cards",
  // "answers" or "table".
  const std::string kind = text("kind");
  if (kind == "answers") {
    choices.kind = SheetKind::kAnswers;
  } else if (kind == "table") {
    choices.kind = SheetKind::kAnswersTable;
  } else if (kind != "cards") {
    return std::nullopt;
  }
  return choices;
}

}  // namespace dc::web
