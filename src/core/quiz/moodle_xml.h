#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/documents/text_buffer.h"
#include "core/run/card.h"
#include "core/run/run_model.h"

namespace dc {

// Moodle XML question files: a category question that says where the questions go, then one
// "Embedded answers" (cloze) question for each card. A quiz with one random question from the
// category gives every pupil one whole card, marked example by example.

// One blank of a cloze question: the example as printed and its answer as printed.
struct ClozeBlank {
  std::string text;    // "3) 66,737 − 58"
  std::string answer;  // "8,737"
};

// The start of a file: the XML declaration, <quiz> and the category question that puts the
// questions after it into `category` ("$course$/Десятичные дроби/…").
void AppendMoodleXmlStart(std::string_view category, std::string& out);

// A cloze question named `name`: a paragraph for each blank, "<text> = " and a numerical field
// only the exact answer fills (tolerance 0), worth one mark. Writes nothing and returns false
// when an answer is not a plain decimal number.
bool AppendMoodleClozeQuestion(std::string_view name, std::span<const ClozeBlank> blanks,
                               std::string& out);

// The end of a file.
void AppendMoodleXmlEnd(std::string& out);

// Card `card` of action set `action` as the cloze question "Вариант 7.17": its twelve examples
// with the true minus sign, as the sheets print them, and a field for each answer.
bool AppendMoodleXmlCard(int action, const Card& card, std::string& out);

// The whole file of a run's complete cards, written card by card. False when an answer could
// not be written: the text then stops before that card and must not be saved.
bool WriteMoodleXml(const CardRun& run, TextBuffer& out);
bool WriteMoodleXml(const CardRun& run, std::string& out);

}  // namespace dc
