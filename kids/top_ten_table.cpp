#include "kids/top_ten_table.hpp"

#include <algorithm>

namespace kids {

namespace {
constexpr double kLeastPercentForMoreWords = 49;
}

TopTen freshTopTen(const DateTimeStamp& stamp) {
  TopTen table;
  table.fill(TopTenRecord{0, 0, "No One", stamp.date, stamp.time});
  return table;
}

bool qualifies(const TopTen& table, int wordsTried, double percent) {
  const TopTenRecord& last = table.back();
  return (wordsTried > last.wordsTried && percent > kLeastPercentForMoreWords) ||
         (wordsTried == last.wordsTried && percent > last.percentage);
}

void enterTurn(TopTen& table, const TopTenRecord& turn) {
  table.back() = turn;
  std::ranges::stable_sort(table, [](const TopTenRecord& a, const TopTenRecord& b) {
    return a.wordsTried > b.wordsTried;
  });
}

}  // namespace kids
