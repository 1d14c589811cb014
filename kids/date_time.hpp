#pragma once
#include <string>

namespace kids {

// The date and time of an entry, as the Top Ten shows and stores them.
struct DateTimeStamp {
  std::string date;  // month-day-year, as 12-09-1993
  std::string time;  // on a 12-hour clock, as 03:45 pm
};

// The clock's date and time now. The Top Ten stamps when it opens, and a fresh score file when it
// is written.
DateTimeStamp stampDateTime();

}  // namespace kids
