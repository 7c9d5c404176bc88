/*
 * Builds the name line's rows, sizing each blank in underscores from the measured widths of the
 * labels, and looks up the names of sets and levels among the texts.
 */
#include "sheet/plan/sheet_measures.h"

#include <algorithm>
#include <cmath>

#include "core/texts/texts.h"
#include "sheet/plan/sheet_font.h"

namespace dc::sheet_measures {

std::vector<std::string> NameRows(double size, double width) {
  const std::string name = Text(TextId::kNameLabel) + " ";
  const std::string klass = Text(TextId::kClassLabel) + " ";
  const std::string date = " " + Text(TextId::kDateLabel) + " ";
  const double underscore = TextWidth("_", FontFace::kRegular, size);
  const auto least = [&](double length) {
    // The underscores needed to reach a length, rounded up, so a blank is never shorter than that
    // length.
    return static_cast<int>(std::ceil(length / underscore));
  };
  struct Blank {
    int least;
    int count = 0;
  };
  // Fills a row of labels and blanks: the blanks get what is left, shared by their least.
  const auto fill = [&](double labels, std::vector<Blank>& blanks) {
    int least_sum = 0;
    for (const Blank& blank : blanks) least_sum += blank.least;
    // The room is the number of underscores that fit beside the labels. The blanks share it by
    // their least lengths, and the division's remainder goes to the first blank: room 40 with
    // leasts 10, 3 and 4 gives 23, 7 and 9, then 24 for the name.
    const int room = static_cast<int>(std::floor((width - labels) / underscore));
    if (room < least_sum) return false;
    int given = 0;
    for (Blank& blank : blanks) {
      blank.count = room * blank.least / least_sum;
      given += blank.count;
    }
    blanks.front().count += room - given;
    return true;
  };
  const auto line = [](const Blank& blank) {
    return std::string(static_cast<size_t>(blank.count), '_');
  };
  std::vector<Blank> one_row = {{least(kNameBlank)}, {least(kClassBlank)}, {least(kDateBlank)}};
  // The labels' width includes the space the row puts between the name's blank and the class
  // label.
  if (fill(TextWidth(name + " " + klass + date, FontFace::kRegular, size), one_row)) {
    return {name + line(one_row[0]) + " " + klass + line(one_row[1]) + date + line(one_row[2])};
  }
  std::vector<Blank> name_row = {{least(kNameBlank)}};
  std::vector<Blank> rest_row = {{least(kClassBlank)}, {least(kDateBlank)}};
  if (!fill(TextWidth(name, FontFace::kRegular, size), name_row) ||
      !fill(TextWidth(klass + date, FontFace::kRegular, size), rest_row)) {
    return {};
  }
  return {name + line(name_row[0]), klass + line(rest_row[0]) + date + line(rest_row[1])};
}

std::string ActionName(int action) {
  // Actions count from 1 onto consecutive text ids starting at kAction1; LevelName counts the same
  // way from kLevel1.
  return Text(static_cast<TextId>(static_cast<int>(TextId::kAction1) + action - 1));
}

std::string LevelName(int level) {
  return Text(static_cast<TextId>(static_cast<int>(TextId::kLevel1) + level - 1));
}

}  // namespace dc::sheet_measures
