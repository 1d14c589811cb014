#pragma once
#include <array>
#include <string>
#include <string_view>

#include "kids/date_time.hpp"

// The Top Ten in memory: ten records, best first, as the score file holds them.
namespace kids {

struct TopTenRecord {
  int wordsTried = 0;
  double percentage = 0;
  std::string name;  // at most 16 characters; kNoOne in a fresh table's place, or empty
  std::string date;  // at most 10 characters
  std::string time;  // at most 9 characters
};

using TopTen = std::array<TopTenRecord, 10>;

inline constexpr int kTopTenNameLength = 16;
inline constexpr std::string_view kNoOne = "No One";  // the name of a fresh table's place

// Ten empty places with the stamp.
TopTen freshTopTen(const DateTimeStamp& stamp);

// Whether a turn earns a place: more words than the last place with over 49 %, or as many
// words with a better percentage.
bool qualifies(const TopTen& table, int wordsTried, double percent);

// The turn takes the last place, then the table is ordered by words tried alone, keeping the
// order of equals, so the newcomer ends below every older record with as many words.
void enterTurn(TopTen& table, const TopTenRecord& turn);

}  // namespace kids
