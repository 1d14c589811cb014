/*
 * Checks that kids::stampDateTime turns the local time a HeadlessPc is built with into a
 * month-day-year date and a twelve-hour time marked am or pm.
 */
#include <gtest/gtest.h>

#include "kids/date_time.hpp"
#include "platform/headless/headless_pc.hpp"

namespace {

using platform::headless::HeadlessOptions;
using platform::headless::HeadlessPc;

TEST(DateTime, StampsTheDateAndTheTimeOnA12HourClock) {
  const struct {
    platform::DateTime now;
    const char* date;
    const char* time;
  } cases[] = {
      {{1993, 12, 9, 15, 45}, "12-09-1993", "03:45 pm"},
      {{2024, 1, 5, 0, 10}, "01-05-2024", "12:10 am"},
      {{2024, 1, 5, 0, 0}, "01-05-2024", "12:00 am"},
      {{2024, 1, 5, 9, 7}, "01-05-2024", "09:07 am"},
      {{2024, 1, 5, 11, 59}, "01-05-2024", "11:59 am"},
      {{2024, 1, 5, 12, 0}, "01-05-2024", "12:00 pm"},
      {{2024, 1, 5, 12, 30}, "01-05-2024", "12:30 pm"},
      {{2024, 1, 5, 13, 5}, "01-05-2024", "01:05 pm"},
      {{2024, 10, 31, 23, 59}, "10-31-2024", "11:59 pm"},
  };
  // Each case builds its own machine, so the stamp reads that case's clock. The cases pin the
  // edges: hour 0 gives 12 am, hour 12 gives 12 pm, and 15:45 gives 03:45 pm.
  for (const auto& c : cases) {
    HeadlessPc machine(HeadlessOptions{.localTime = c.now});
    const kids::DateTimeStamp stamp = kids::stampDateTime();
    EXPECT_EQ(stamp.date, c.date);
    EXPECT_EQ(stamp.time, c.time) << c.now.hour << ":" << c.now.minute;
  }
}

}  // namespace
