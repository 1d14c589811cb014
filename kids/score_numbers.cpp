#include "kids/score_numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kids {

namespace {

constexpr int kSignificantDigits = 11;
// Nine decimal digits to a limb of a big whole number.
constexpr std::uint32_t kLimb = 1000000000;
constexpr int kLimbDigits = 9;
constexpr int kMantissaBits = 53;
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

// A finite positive double's decimal digits, all of them and exact, from the first that is not
// zero, with the power of ten of that first digit.
struct ExactDecimal {
  std::string digits;
  int exponent = 0;
};

// A double is a whole number times a power of two, and m / 2^k is m * 5^k / 10^k: whole-number
// arithmetic on limbs gives every digit, without the C library's formatting of reals.
ExactDecimal exactDecimal(double magnitude) {
  int twos = 0;
  double fraction = std::frexp(magnitude, &twos);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
  twos -= kMantissaBits;
  std::vector<std::uint32_t> limbs;  // least significant first
  for (; mantissa > 0; mantissa /= kLimb)
    limbs.push_back(static_cast<std::uint32_t>(mantissa % kLimb));
  auto multiply = [&limbs](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry % kLimb);
      carry /= kLimb;
    }
    if (carry > 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  };
  int tens = 0;
  for (; twos > 0; --twos) multiply(2);
  for (; twos < 0; ++twos, --tens) multiply(5);

  ExactDecimal exact{std::to_string(limbs.back()), 0};
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    std::string limb = std::to_string(limbs[i]);
    exact.digits += std::string(kLimbDigits - limb.size(), '0') + limb;
  }
  exact.exponent = static_cast<int>(exact.digits.size()) - 1 + tens;
  return exact;
}

}  // namespace

std::string scientificText(double value) {
  if (!std::isfinite(value)) value = 0;
  ExactDecimal exact = value == 0 ? ExactDecimal{"0", 0} : exactDecimal(std::fabs(value));
  // The exact digits, so that only the twelfth digit decides the rounding.
  exact.digits.resize(kSignificantDigits + 1, '0');
  bool roundUp = exact.digits.back() >= '5';
  std::string digits = exact.digits.substr(0, kSignificantDigits);
  int exponent = exact.exponent;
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
