#include "kids/score_numbers.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kids {

namespace {

constexpr int kSignificantDigits = 11;
// The most digits a double's exact decimal expansion can have after its first.
constexpr int kExactDigits = 766;
constexpr int kMinWords = -32768, kMaxWords = 32767;
// A percentage is at most 100; a line beyond this is no score, and could not be shown or written
// in its fixed widths.
constexpr double kMaxPercentMagnitude = 1000;
// The form has two exponent digits; a smaller magnitude is written as zero, as the PC's reals
// underflowed to it. A percentage read back is never large enough to need a third digit.
constexpr int kMinExponent = -99;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view withoutBlanks(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

// Skips the digits at the front of text; returns how many there were.
std::size_t skipDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && isDigit(text[count])) ++count;
  text.remove_prefix(count);
  return count;
}

void skipSign(std::string_view& text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
}

// Digits with an optional point and an optional exponent; no hexadecimal, infinity or NaN.
bool isDecimalNumber(std::string_view text) {
  skipSign(text);
  std::size_t digits = skipDigits(text);
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    digits += skipDigits(text);
  }
  if (digits == 0) return false;
  if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
    text.remove_prefix(1);
    skipSign(text);
    if (skipDigits(text) == 0) return false;
  }
  return text.empty();
}

// Adds one to the decimal digits, carrying; false when they were all nines.
bool incremented(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

}  // namespace

std::string scientificText(double value) {
  if (!std::isfinite(value)) value = 0;
  // The exact decimal digits, so that only the twelfth digit decides the rounding.
  std::array<char, kExactDigits + 16> exact{};
  std::to_chars_result printed =
      std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value),
                    std::chars_format::scientific, kExactDigits);
  std::string_view text(exact.data(), static_cast<std::size_t>(printed.ptr - exact.data()));
  std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);

  std::string digits = text[0] + std::string(text.substr(2, kSignificantDigits - 1));
  bool roundUp = text[kSignificantDigits + 1] >= '5';
  if (roundUp && !incremented(digits)) {
    digits.assign(kSignificantDigits, '0');
    digits[0] = '1';
    ++exponent;
  }
  if (exponent < kMinExponent) return scientificText(0);
  std::string out = value < 0 ? "-" : " ";
  out += digits[0];
  out += '.';
  out += digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

int wordsTriedOf(std::string_view line) {
  std::string_view text = withoutBlanks(line);
  bool negative = !text.empty() && text.front() == '-';
  skipSign(text);
  unsigned magnitude = 0;
  std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (text.empty() || read.ec != std::errc{} || read.ptr != text.data() + text.size()) return 0;
  long value = negative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
  return value >= kMinWords && value <= kMaxWords ? static_cast<int>(value) : 0;
}

double percentageOf(std::string_view line) {
  std::string_view text = withoutBlanks(line);
  if (!isDecimalNumber(text)) return 0;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
  if (read.ec != std::errc{} || !(std::fabs(value) <= kMaxPercentMagnitude)) return 0;
  return value;
}

int roundedPercent(double percent) {
  if (!(std::fabs(percent) <= kMaxPercentMagnitude)) return 0;
  return static_cast<int>(std::lround(percent));
}

}  // namespace kids
