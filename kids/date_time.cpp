#include "kids/date_time.hpp"

#include <string>

#include "platform/pc.hpp"

namespace kids {

namespace {

std::string twoDigits(int value) {
  std::string text(value < 10 ? 1 : 0, '0');
  text += std::to_string(value);
  return text;
}

}  // namespace

// The hour on a 12-hour clock: 12 am is just after midnight and 12 pm just after noon.
DateTimeStamp stampDateTime() {
  platform::DateTime t = platform::now();
  int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
  return {twoDigits(t.month) + "-" + twoDigits(t.day) + "-" + std::to_string(t.year),
          twoDigits(hour) + ":" + twoDigits(t.minute) + (t.hour < 12 ? " am" : " pm")};
}

}  // namespace kids
