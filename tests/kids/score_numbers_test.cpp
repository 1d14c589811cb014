/*
 * Checks the conversions between score numbers and text. scientificText writes a percentage in a
 * fixed 17-character form, while wordsTriedOf and percentageOf read lines back and give 0 for
 * anything out of range or not plainly a number. roundedPercent rounds a percentage for the
 * screen. Each test walks a table of cases and tags each failure with its input.
 */
#include "kids/score_numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The 17 characters are a blank or minus sign, one digit, a point, ten digits, E, an exponent sign
// and two exponent digits. For example, 200/3 rounds at the eleventh digit to 6.6666666667E+01.
// Values too small for two exponent digits, even after rounding, are written as zero.
TEST(ScoreNumbers, ScientificFormRoundsTo11DigitsHalvesAwayFromZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, " 0.0000000000E+00"},
      {60, " 6.0000000000E+01"},
      {200.0 / 3, " 6.6666666667E+01"},
      {100, " 1.0000000000E+02"},
      {12.5, " 1.2500000000E+01"},
      {-12.5, "-1.2500000000E+01"},
      {-0.0, " 0.0000000000E+00"},
      {0.1, " 1.0000000000E-01"},
      {87.5, " 8.7500000000E+01"},
      {100.0 * 26 / 29, " 8.9655172414E+01"},
      {99.999999999999, " 1.0000000000E+02"},  // the carry moves the exponent
      {100000000005.0, " 1.0000000001E+11"},   // an exact half rounds away from zero
      {-100000000005.0, "-1.0000000001E+11"},
      {100000000004.99, " 1.0000000000E+11"},
      {1.5e-99, " 1.5000000000E-99"},
      {9.99999999995e-100, " 1.0000000000E-99"},  // rounds up into two exponent digits
      {9.9999999999e-100, " 0.0000000000E+00"},   // too small for them: written as zero
      {-1.1826841701730122e-148, " 0.0000000000E+00"},
      {4.9e-324, " 0.0000000000E+00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kids::scientificText(c.value), c.text) << c.value;
    EXPECT_EQ(kids::scientificText(c.value).size(), 17u);
  }
}

// Whole numbers from -32768 to 32767 are read, with blanks allowed around them. 32768, a fraction,
// inner blanks, hex, a lone sign or trailing letters all give 0.
TEST(ScoreNumbers, WordsLinesReadAsWholeNumbersOr0) {
  const struct {
    const char* line;
    int words;
  } cases[] = {
      {"12", 12},
      {"   12", 12},
      {"12  ", 12},
      {"-5", -5},
      {"+7", 7},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", 0},
      {"99999999999999999999", 0},
      {"", 0},
      {"abc", 0},
      {"12abc", 0},
      {"1.5", 0},
      {"1 2", 0},
      {"-", 0},
      {"+-5", 0},
      {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(kids::wordsTriedOf(c.line), c.words) << c.line;
}

// Decimal and E forms are read with surrounding blanks. 1000 is accepted but 1000.5 is not, and
// NaN, infinity, hex floats, suffixes, a lone E or a lone point give 0.
TEST(ScoreNumbers, PercentageLinesReadAsSensibleNumbersOr0) {
  const struct {
    const char* line;
    double percent;
  } cases[] = {
      {"0", 0},
      {" 6.0000000000E+01", 60},
      {" 6.6666666667E+01", 66.666666667},
      {"75", 75},
      {"  87.5  ", 87.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e2", 100},
      {"-1.2500000000E+01", -12.5},
      {"1000", 1000},
      {"1000.5", 0},
      {"1e300", 0},
      {"1E+400", 0},
      {"-1e300", 0},
      {"nan", 0},
      {"NaN", 0},
      {"inf", 0},
      {"-Infinity", 0},
      {"0x1p3", 0},
      {"", 0},
      {"12%", 0},
      {"E5", 0},
      {"1e", 0},
      {".", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(kids::percentageOf(c.line), c.percent) << c.line;
}

// 26/29 ≈ 89.66% shows 90 and 25/28 ≈ 89.29% shows 89. -0.5 goes to -1, and too-large or
// non-finite values give 0.
TEST(ScoreNumbers, ScreenRoundingHalvesAwayFromZeroAndNeverOverflows) {
  const struct {
    double percent;
    int shown;
  } cases[] = {
      {87.5, 88},
      {100.0 * 26 / 29, 90},
      {100.0 * 25 / 28, 89},
      {66.5, 67},
      {-0.5, -1},
      {0.49999, 0},
      {1e300, 0},
      {std::numeric_limits<double>::infinity(), 0},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(kids::roundedPercent(c.percent), c.shown) << c.percent;
}

}  // namespace
