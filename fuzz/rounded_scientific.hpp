#pragma once
#include <cmath>
#include <cstdio>
#include <string>

// The score file's scientific form worked out from the C library's exact decimal expansion, to
// hold the writer's own against: 11 significant digits, halves away from zero, and zero below
// what two exponent digits can hold.
namespace fuzz {

inline std::string roundedScientific(double value) {
  // Enough digits for the exact expansion of any double.
  char exact[1024];
  std::snprintf(exact, sizeof exact, "%.800e", std::fabs(value));
  std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 10);
  int exponent = std::atoi(exact + 803);
  if (exact[12] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits = "1" + digits.substr(1);
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  if (exponent < -99) return " 0.0000000000E+00";
  char text[64];
  std::snprintf(text, sizeof text, "%c%c.%sE%+03d", value < 0 ? '-' : ' ', digits[0],
                digits.substr(1).c_str(), exponent);
  return text;
}

}  // namespace fuzz
