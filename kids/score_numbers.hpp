#pragma once
#include <string>
#include <string_view>

// The numbers of the score file as written and as read, and the percentage as the screen shows it.
namespace kids {

// The 17-character scientific form: a blank or a minus sign, one digit, a point, ten digits, E,
// the exponent's sign and two digits; rounded to 11 significant digits, halves away from zero.
// A magnitude that rounds below 1E-99 is written as zero.
std::string scientificText(double value);

// A words-tried line: blanks around a whole number in the 16-bit signed range; otherwise 0.
int wordsTriedOf(std::string_view line);

// A percentage line: blanks around a number in decimal or scientific form, at most 1000 either
// side of zero; otherwise 0.
double percentageOf(std::string_view line);

// The whole percent shown on screen, halves away from zero.
int roundedPercent(double percent);

}  // namespace kids
