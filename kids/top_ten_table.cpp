#include "kids/top_ten_table.hpp"

#include <utility>

namespace kids {

namespace {
constexpr double kLeastPercentForMoreWords = 49;
}

TopTen freshTopTen(const DateTimeStamp& stamp) {
  TopTen table;
  table.fill(TopTenRecord{0, 0, std::string(kNoOne), stamp.date, stamp.time});
  return table;
}

bool qualifies(const TopTen& table, int wordsTried, double percent) {
  const TopTenRecord& last = table.back();
  return (wordsTried > last.wordsTried && percent > kLeastPercentForMoreWords) ||
         (wordsTried == last.wordsTried && percent > last.percentage);
}

void enterTurn(TopTen& table, const TopTenRecord& turn) {
  table.back() = turn;
  // Most words first, ties kept in their order: an insertion sort, stable like the library's
  // stable sort and, for ten records, a small part of its code in the web page.
  for (std::size_t i = 1; i < table.size(); ++i) {
    for (std::size_t j = i; j > 0 && table[j].wordsTried > table[j - 1].wordsTried; --j) {
      std::swap(table[j], table[j - 1]);
    }
  }
}

}  // namespace kids
