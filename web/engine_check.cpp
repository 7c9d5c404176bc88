// The engine of the check page: one card of a series, opened from its key and number, and a
// pupil's typed answers marked against it. A handle of its own, apart from the teacher's
// session. The card's answers never leave the engine: the page gets the card as printed and,
// after "Проверить", the marks.

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/check/answer_check.h"
#include "core/decimal/typed_number.h"
#include "core/documents/card_texts.h"
#include "core/run/run_context.h"
#include "core/run/run_model.h"
#include "core/series/run_limits.h"
#include "core/series/series_key.h"
#include "core/session/run_rules.h"
#include "core/texts/texts.h"
#include "engine_answers.h"
#include "generators/dispatch_table.h"

namespace {

using dc::web::Dump;
using dc::web::RefusalJson;

// The longest text of the twelve answers the page hands over: the answers one after another,
// a zero byte between two, each cut by the page to one character more than any answer read (a
// longer answer is refused all the same) of at most four bytes.
constexpr size_t kAnswersTextLimit =
    dc::kExamplesPerCard * ((dc::kTypedNumberMaxLength + 1) * 4 + 1);

struct Checker {
  std::optional<dc::Card> card;  // the card open for checking
  std::string reply;             // the last answer handed to the page; valid until the next call
};

const char* Reply(Checker& checker, std::string text) {
  checker.reply = std::move(text);
  return checker.reply.c_str();
}

// The card number from the page, when it is a whole number of a card.
std::optional<int> CardNumber(double value) {
  if (!std::isfinite(value) || value != std::trunc(value)) return std::nullopt;
  if (value < dc::kFirstCardNumber || value > dc::kLargestCardNumber) return std::nullopt;
  return static_cast<int>(value);
}

const char* MarkName(dc::Mark mark) {
  switch (mark) {
    case dc::Mark::kRight:
      return "right";
    case dc::Mark::kWrong:
      return "wrong";
    case dc::Mark::kEmpty:
      return "empty";
    case dc::Mark::kNotANumber:
      break;
  }
  return "notANumber";
}

std::string MarkSign(dc::Mark mark) {
  if (mark == dc::Mark::kRight) return dc::Text(dc::TextId::kCheckRightSign);
  if (mark == dc::Mark::kWrong) return dc::Text(dc::TextId::kCheckWrongSign);
  return {};
}

// The card as printed: the header and the twelve example lines with the true minus, each with
// the accessible name of its answer field. No answer.
std::string CardJson(const dc::SeriesKey& key, int action, const dc::Card& card) {
  nlohmann::json examples = nlohmann::json::array();
  for (const dc::Example& example : card.examples) {
    examples.push_back({{"position", example.position},
                        {"line", dc::ExampleLineText(example, dc::MinusStyle::kTrueMinus)},
                        {"label", dc::Text(dc::TextId::kCheckAnswerLabel, {example.position})}});
  }
  const std::string key_text = dc::FormatSeriesKey(key);
  return Dump({{"ok", true},
               {"key", key_text},
               {"keyLine", dc::Text(dc::TextId::kSheetKey, {key_text})},
               {"card", card.number},
               {"header", dc::CardHeaderText(action, card.number)},
               {"examples", std::move(examples)}});
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Checker* dc_checker_create() {
  return new Checker;
}

EMSCRIPTEN_KEEPALIVE void dc_checker_destroy(Checker* checker) {
  delete checker;
}

// What the page must know before it hands texts over: the longest key text read (a longer one
// gets the refusal given here), the longest answer read, and the longest text of answers taken.
EMSCRIPTEN_KEEPALIVE const char* dc_check_bounds(Checker* checker) {
  return Reply(*checker,
               Dump({{"keyTextLimit", dc::kSeriesKeyTextLimit},
                     {"keyTextRefusal", dc::SeriesKeyErrorText(dc::SeriesKeyError::kLength)},
                     {"answerLimit", dc::kTypedNumberMaxLength},
                     {"answersTextLimit", kAnswersTextLimit}}));
}

// Opens card `number` of the key's series for checking: its header and examples as printed, or
// why there is no such card (the key cannot be read, the number is no card's, the series does
// not hold it). A refusal leaves no card open.
EMSCRIPTEN_KEEPALIVE const char* dc_check_card(Checker* checker, const char* text, size_t length,
                                               double number) {
  checker->card.reset();
  const auto parsed = dc::ParseSeriesKey(std::string_view(text, length));
  if (const auto* error = std::get_if<dc::SeriesKeyError>(&parsed)) {
    return Reply(*checker, RefusalJson(dc::SeriesKeyErrorText(*error)));
  }
  const dc::SeriesKey& key = std::get<dc::SeriesKey>(parsed);
  const std::optional<int> card = CardNumber(number);
  if (!card) {
    return Reply(*checker, RefusalJson(dc::Text(dc::TextId::kCheckCardNumber,
                                                {dc::kFirstCardNumber, dc::kLargestCardNumber})));
  }
  if (*card < key.first_card || *card > key.last_card) {
    return Reply(*checker, RefusalJson(dc::Text(
                               dc::TextId::kCheckOutsideSeries,
                               {*card, dc::FormatSeriesKey(key), key.first_card, key.last_card})));
  }
  dc::RunChoice choice = dc::ChoiceOfKey(key);
  choice.first = *card;
  choice.last = *card;
  const dc::RunDecision decision = dc::DecideRun(choice, key, std::nullopt, dc::MakeExample);
  if (const auto* refusal = std::get_if<dc::RunRefusal>(&decision)) {
    return Reply(*checker, RefusalJson(refusal->Text()));
  }
  dc::RunContext ctx;
  const dc::CardRun run = dc::MakeCardRun(std::get<dc::CardRunRequest>(decision), ctx);
  if (!run.Completed() || run.cards.size() != 1) return Reply(*checker, RefusalJson(run.error));
  checker->card = run.cards.front();
  return Reply(*checker, CardJson(key, run.action, *checker->card));
}

// Marks the answers typed for the card open, in the order printed, a zero byte between two:
// for each its mark ("right", "wrong", "empty" or "notANumber"), the sign and the words shown
// beside it (for a text that is no number, why), and the score line.
EMSCRIPTEN_KEEPALIVE const char* dc_mark_card(Checker* checker, const char* text, size_t length) {
  if (!checker->card || length > kAnswersTextLimit) return Reply(*checker, RefusalJson(""));
  std::array<std::string_view, dc::kExamplesPerCard> typed;
  std::string_view rest(text, length);
  for (size_t i = 0; i < typed.size(); ++i) {
    const size_t end = rest.find('\0');
    if ((end == std::string_view::npos) != (i + 1 == typed.size())) {
      return Reply(*checker, RefusalJson(""));
    }
    typed[i] = rest.substr(0, end);
    if (end != std::string_view::npos) rest.remove_prefix(end + 1);
  }
  const dc::CardMarks marks = dc::MarkCard(*checker->card, typed);
  nlohmann::json shown = nlohmann::json::array();
  for (const dc::AnswerMark& mark : marks.marks) {
    shown.push_back(
        {{"mark", MarkName(mark.mark)}, {"sign", MarkSign(mark.mark)}, {"text", mark.ShownText()}});
  }
  return Reply(*checker, Dump({{"ok", true},
                               {"marks", std::move(shown)},
                               {"right", marks.right},
                               {"score", marks.ScoreText()}}));
}

}  // extern "C"
