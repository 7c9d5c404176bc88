// The catalogue of texts: a text for every key, the places filled in, the page's copy whole.
#include "core/texts/texts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

namespace dc {
namespace {

TEST(Texts, EveryKeyHasATextAndANameOfItsOwn) {
  std::set<std::string> names;
  for (int id = 0; id < static_cast<int>(TextId::kCount); ++id) {
    const auto key = static_cast<TextId>(id);
    EXPECT_FALSE(TextOf(key).empty()) << TextKey(key);
    EXPECT_TRUE(names.insert(std::string(TextKey(key))).second) << TextKey(key);
  }
}

TEST(Texts, PlacesAreFilledInOrder) {
  EXPECT_EQ(Text(TextId::kCardHeader, {7, 17}), "Вариант 7.17.");
  EXPECT_EQ(Text(TextId::kDonePartOfSeries, {"карточка 17", 1, 30, "3K7Q-M2XP-A9TB"}),
            "Готово: карточка 17 из серии 1–30. Ключ серии: 3K7Q-M2XP-A9TB");
  // A place without a value is left empty; the texts hold no "%" of their own.
  EXPECT_EQ(Text(TextId::kCardHeader, {7}), "Вариант 7..");
}

TEST(Texts, CountsOfCardsInRussian) {
  const struct {
    long long count;
    const char* text;
  } cases[] = {{1, "1 карточка"},     {2, "2 карточки"},      {4, "4 карточки"},
               {5, "5 карточек"},     {6, "6 карточек"},      {8, "8 карточек"},
               {11, "11 карточек"},   {12, "12 карточек"},    {14, "14 карточек"},
               {21, "21 карточка"},   {22, "22 карточки"},    {25, "25 карточек"},
               {111, "111 карточек"}, {1001, "1001 карточка"}};
  for (const auto& c : cases) EXPECT_EQ(CardCountText(c.count), c.text);
}

TEST(Texts, ThePageGetsTheWholeCatalogue) {
  const nlohmann::json all = nlohmann::json::parse(TextsAsJson());
  ASSERT_EQ(all.size(), static_cast<size_t>(TextId::kCount));
  EXPECT_EQ(all["status.done"], "Готово.");
  EXPECT_EQ(all["refusal.outsideSeries"], "В серии этого ключа карточки с %1 по %2.");
}

}  // namespace
}  // namespace dc
