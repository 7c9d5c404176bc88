/*
 * Builds GIFT text for Moodle. Each card becomes a "$CATEGORY:" line for a subcategory of its own,
 * followed by one numerical question per example, with titles and texts escaped for GIFT markup.
 * WriteGift feeds a run's cards through AppendGiftCard into a TextBuffer or a string. It stops at
 * the first card that has an answer MoodleNumberText rejects.
 */
#include "core/quiz/moodle_gift.h"

#include "core/documents/card_texts.h"
#include "core/quiz/moodle_names.h"
#include "core/quiz/moodle_number.h"

namespace dc {
namespace {

constexpr std::string_view kGiftMarkup = "~=#{}:\\";

void AppendGiftEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    // For example, "a:b" is written as "a\:b".
    if (kGiftMarkup.find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
}

// Writes each card into one reused string and hands it to `append`: beside the output, no more
// than one card's text is held.
template <typename Append>
bool WriteRun(const CardRun& run, Append append) {
  const std::string category = MoodleCategory(run);
  std::string piece;
  for (const Card& card : run.cards) {
    piece.clear();
    // A failed card's text is never handed to `append`, so the output ends after the last complete
    // card.
    if (!AppendGiftCard(category, run.action, card, piece)) return false;
    append(piece);
  }
  return true;
}

}  // namespace

std::string GiftEscaped(std::string_view text) {
  std::string out;
  AppendGiftEscaped(out, text);
  return out;
}

void AppendGiftCategory(std::string_view category, std::string& out) {
  out += "$CATEGORY: ";
  out += category;
  out += "\n\n";
}

bool AppendGiftNumericalQuestion(std::string_view title, std::string_view text,
                                 std::string_view answer, std::string& out) {
  // The answer is converted before anything is appended, so a rejected answer leaves `out` as it
  // was.
  const std::optional<std::string> number = MoodleNumberText(answer);
  if (!number) return false;
  out += "::";
  AppendGiftEscaped(out, title);
  out += "::";
  AppendGiftEscaped(out, text);
  out += " {#";
  out += *number;
  out += ":0}\n\n";
  return true;
}

bool AppendGiftCard(std::string_view category, int action, const Card& card, std::string& out) {
  const size_t start = out.size();
  AppendGiftCategory(MoodleSubcategory(category, MoodleCardName(action, card.number)), out);
  for (const Example& example : card.examples) {
    if (!AppendGiftNumericalQuestion(MoodleExampleName(action, card.number, example.position),
                                     ExampleText(example, MinusStyle::kTrueMinus) + " =",
                                     example.AnswerText(), out)) {
      // Cuts `out` back to its length before this card, so the category and the earlier questions
      // of the failed card vanish while the caller's earlier text stays.
      out.resize(start);
      return false;
    }
  }
  return true;
}

bool WriteGift(const CardRun& run, TextBuffer& out) {
  return WriteRun(run, [&out](std::string_view text) { out.Append(text); });
}

bool WriteGift(const CardRun& run, std::string& out) {
  return WriteRun(run, [&out](std::string_view text) { out += text; });
}

}  // namespace dc
