/*
 * Checks kids::qualifies and kids::enterTurn against ten-place tables. tableOf builds a table from
 * (words, percentage) pairs and names its places P1 to P10, so namesOf can show where a new record
 * landed as a list of names. kEmpty holds ten zero places, and kFilled is ordered by words, most
 * first.
 */
#include "kids/top_ten_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kids::TopTen;

// A table from the words tried and percentages of its ten places, named by place.
TopTen tableOf(const std::vector<std::pair<int, double>>& places) {
  TopTen table;
  // places must hold at least table.size() pairs; both tables here hold ten.
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::string name = "P";
    name += std::to_string(i + 1);
    table[i] = {places[i].first, places[i].second, name, "", ""};
  }
  return table;
}

std::vector<std::string> namesOf(const TopTen& table) {
  std::vector<std::string> names;
  for (const auto& record : table) names.push_back(record.name);
  return names;
}

const std::vector<std::pair<int, double>> kEmpty(10, {0, 0});
const std::vector<std::pair<int, double>> kFilled = {
    {20, 90}, {15, 80}, {12, 70}, {10, 95}, {9, 60}, {9, 50}, {8, 75}, {6, 100}, {5, 80}, {5, 60}};

// Against an empty table, a turn with more words than the last place needs above 49%: 2 words at
// 50% qualify, but 4 words at exactly 49 do not. Against kFilled, whose last place is 5 words at
// 60%, 5 words need a better percentage even below 49, and 4 words never qualify.
TEST(TopTenTable, QualifiesWithMoreWordsOver49OrAsManyWordsAndABetterPercentage) {
  const struct {
    const char* what;
    std::vector<std::pair<int, double>> table;
    int words;
    double percent;
    bool qualifies;
  } cases[] = {
      {"3 words, 2 missed", kEmpty, 3, 100.0 / 3, false},
      {"2 words, 1 missed", kEmpty, 2, 50, true},
      {"0 words", kEmpty, 0, 0, false},
      {"more words at exactly 49", kEmpty, 4, 49, false},
      {"more words just above 49", kEmpty, 4, 49.000001, true},
      {"as many words, better, below 49", kFilled, 5, 60.5, true},
      {"as many words, as good", kFilled, 5, 60, false},
      {"fewer words, perfect", kFilled, 4, 100, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kids::qualifies(tableOf(c.table), c.words, c.percent), c.qualifies) << c.what;
  }
}

// In every case P10 leaves the table. 13 words go after P2's 15 and before P3's 12, and 9 words at
// 100% still go below both places with 9 words.
TEST(TopTenTable, TheTurnTakesItsPlaceBelowEveryRecordWithAsManyWords) {
  const struct {
    const char* what;
    std::vector<std::pair<int, double>> table;
    int words;
    double percent;
    std::vector<std::string> names;
  } cases[] = {
      {"first against an empty table",
       kEmpty,
       2,
       50,
       {"NEW", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
      {"between places 2 and 3",
       kFilled,
       13,
       60,
       {"P1", "P2", "NEW", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
      {"below equals, whatever the percentage",
       kFilled,
       9,
       100,
       {"P1", "P2", "P3", "P4", "P5", "P6", "NEW", "P7", "P8", "P9"}},
      {"stays last beside an equal place 9",
       kFilled,
       5,
       70,
       {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "NEW"}},
  };
  for (const auto& c : cases) {
    TopTen table = tableOf(c.table);
    kids::enterTurn(table, {c.words, c.percent, "NEW", "", ""});
    EXPECT_EQ(namesOf(table), c.names) << c.what;
  }
}

}  // namespace
