#pragma once

#include <string>
#include <string_view>

#include "core/run/run_model.h"

namespace dc {

// The names the Moodle question files give a run's questions and their categories.

// The category of the run's questions in the course's question bank, named after its series:
// "$course$/Десятичные дроби/АДсДД средний 1–30 PRNX-0PGB-9C3C" (the key is left out when the run
// has none). Cards printed again from a wider series go to the series' category.
std::string MoodleCategory(const CardRun& run);

// `category` with the category `name` below it.
std::string MoodleSubcategory(std::string_view category, std::string_view name);

// "Вариант 7.17": the question of card 17 of action set 7.
std::string MoodleCardName(int action, int number);

// "Вариант 7.17, пример 5": the question of its fifth example.
std::string MoodleExampleName(int action, int number, int position);

}  // namespace dc
