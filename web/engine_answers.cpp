#include "engine_answers.h"

#include "core/card_texts.h"
#include "core/document.h"
#include "core/run_rules.h"
#include "core/series_key.h"
#include "core/texts.h"

namespace dc::web {
namespace {

void Append(std::string& out, const nlohmann::json& value) {
  out += Dump(value);
}

// A pane's document: each line an array of runs. Most runs are regular, so they go as bare
// strings; a run of 9999 cards stays as short as the panes' text allows.
void AppendLines(std::string& out, const Document& document) {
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
  const std::optional<RunRefusal> refusal = CheckChoice(choice);
  if (!refusal) return Text(TextId::kCardCount, {choice.last - choice.first + 1});
  if (refusal->reason == RefusalReason::kReversedRange) return Text(TextId::kCardCount, {0});
  return Text(TextId::kWebCountUnknown, {refusal->Text()});
}

const char* SignName(Sign sign) {
  switch (sign) {
    case Sign::kPlus:
      return "plus";
    case Sign::kMinus:
      return "minus";
    case Sign::kTimes:
      return "times";
    case Sign::kDivide:
      break;
  }
  return "divide";
}

nlohmann::json ExampleJson(const Example& example) {
  return {{"position", example.position},
          {"kind", example.kind},
          {"a", example.AText()},
          {"sign", SignName(example.sign)},
          {"b", example.BText()},
          {"answer", example.AnswerText()},
          {"line", ExampleLineText(example, MinusStyle::kTrueMinus)},
          {"answerItem", AnswerItemText(example)}};
}

}  // namespace

std::string Dump(const nlohmann::json& value) {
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
  std::string out = Dump(head);
  out.pop_back();  // the object goes on with the documents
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

std::string SheetCardsJson(const CardRun& run) {
  nlohmann::json cards = nlohmann::json::array();
  for (const Card& card : run.cards) {
    nlohmann::json examples = nlohmann::json::array();
    for (const Example& example : card.examples) examples.push_back(ExampleJson(example));
    cards.push_back({{"number", card.number},
                     {"header", CardHeaderText(run.action, card.number)},
                     {"examples", std::move(examples)}});
  }
  const std::string key = run.key ? FormatSeriesKey(*run.key) : std::string();
  const std::string name_line =
      Text(TextId::kWebSheetNameLine,
           {TextOf(TextId::kNameLabel), TextOf(TextId::kClassLabel), TextOf(TextId::kDateLabel)});
  return Dump({{"ok", true},
               {"key", key},
               {"keyLine", run.key ? Text(TextId::kSheetKey, {key}) : std::string()},
               {"nameLine", name_line},
               {"cards", std::move(cards)}});
}

}  // namespace dc::web
