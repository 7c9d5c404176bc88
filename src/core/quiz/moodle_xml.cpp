#include "core/quiz/moodle_xml.h"

#include <array>

#include "core/documents/card_texts.h"
#include "core/quiz/moodle_names.h"
#include "core/quiz/moodle_number.h"

namespace dc {
namespace {

// Text within an XML element.
void AppendXmlText(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}

// Text within the HTML of a cloze question: HTML's special characters, and braces, which
// Moodle would read as the start and end of a blank, as character references.
void AppendClozeText(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '{':
        out += "&#123;";
        break;
      case '}':
        out += "&#125;";
        break;
      default:
        AppendXmlText(out, std::string_view(&c, 1));
    }
  }
}

// `html` as an XML CDATA section, the way Moodle's own files hold question texts. Every ">"
// of the texts in it is escaped, so it never holds the "]]>" that would end the section.
void AppendCdata(std::string& out, std::string_view html) {
  out += "<![CDATA[";
  out += html;
  out += "]]>";
}

// Moodle's own default: with tries again allowed, a third of the mark off for a wrong try.
constexpr const char* kPenalty = "0.3333333";

// Writes each card into one reused string and hands it to `append`: beside the output, no more
// than one card's text is held.
template <typename Append>
bool WriteRun(const CardRun& run, Append append) {
  std::string piece;
  AppendMoodleXmlStart(MoodleCategory(run), piece);
  append(piece);
  for (const Card& card : run.cards) {
    piece.clear();
    if (!AppendMoodleXmlCard(run.action, card, piece)) return false;
    append(piece);
  }
  piece.clear();
  AppendMoodleXmlEnd(piece);
  append(piece);
  return true;
}

}  // namespace

void AppendMoodleXmlStart(std::string_view category, std::string& out) {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  out += "  <question type=\"category\">\n    <category>\n      <text>";
  AppendXmlText(out, category);
  out += "</text>\n    </category>\n  </question>\n";
}

bool AppendMoodleClozeQuestion(std::string_view name, std::span<const ClozeBlank> blanks,
                               std::string& out) {
  std::string html;
  for (const ClozeBlank& blank : blanks) {
    const std::optional<std::string> answer = MoodleNumberText(blank.answer);
    if (!answer) return false;
    html += "<p>";
    AppendClozeText(html, blank.text);
    html += " = {1:NUMERICAL:=";
    html += *answer;
    html += ":0}</p>\n";
  }
  out += "  <question type=\"cloze\">\n    <name>\n      <text>";
  AppendXmlText(out, name);
  out += "</text>\n    </name>\n    <questiontext format=\"html\">\n      <text>";
  AppendCdata(out, html);
  out += "</text>\n    </questiontext>\n";
  out += "    <generalfeedback format=\"html\">\n      <text></text>\n    </generalfeedback>\n";
  // Moodle's importer counts a cloze question's marks from its blanks ("{1:" is one mark); the
  // default mark says the same, so a card is worth one mark an example.
  out += "    <defaultgrade>";
  out += std::to_string(blanks.size());
  out += "</defaultgrade>\n    <penalty>";
  out += kPenalty;
  out += "</penalty>\n    <hidden>0</hidden>\n  </question>\n";
  return true;
}

void AppendMoodleXmlEnd(std::string& out) {
  out += "</quiz>\n";
}

bool AppendMoodleXmlCard(int action, const Card& card, std::string& out) {
  std::array<ClozeBlank, kExamplesPerCard> blanks;
  for (size_t i = 0; i < blanks.size(); ++i) {
    const Example& example = card.examples[i];
    blanks[i].text =
        std::to_string(example.position) + ") " + ExampleText(example, MinusStyle::kTrueMinus);
    blanks[i].answer = example.AnswerText();
  }
  return AppendMoodleClozeQuestion(MoodleCardName(action, card.number), blanks, out);
}

bool WriteMoodleXml(const CardRun& run, TextBuffer& out) {
  return WriteRun(run, [&out](std::string_view text) { out.Append(text); });
}

bool WriteMoodleXml(const CardRun& run, std::string& out) {
  return WriteRun(run, [&out](std::string_view text) { out += text; });
}

}  // namespace dc
