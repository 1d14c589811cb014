#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz/check.hpp"
#include "fuzz/rounded_scientific.hpp"
#include "kids/score_numbers.hpp"

namespace {

using fuzz::check;

// std::regex recurses per character; longer lines are checked for range only.
constexpr std::size_t kLongestMatched = 256;

std::string_view trimmed(std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

void checkWordsTried(std::string_view line) {
  int words = kids::wordsTriedOf(line);
  check(words >= -32768 && words <= 32767);
  std::string text(trimmed(line));
  if (text.size() > kLongestMatched) return;
  int expected = 0;
  static const std::regex kWhole(R"([+-]?[0-9]+)");
  if (std::regex_match(text, kWhole)) {
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == 0 && value >= -32768 && value <= 32767) expected = static_cast<int>(value);
  }
  check(words == expected);
}

// Written in the 17-character form and read back, a percentage is itself rounded to 11 digits.
void checkRoundTrip(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1000) return;
  std::string written = kids::scientificText(value);
  std::string expected = fuzz::roundedScientific(value);
  check(written.size() == 17 && written == expected);
  check(kids::percentageOf(written) == std::strtod(expected.c_str(), nullptr));
}

void checkPercentage(std::string_view line) {
  double percent = kids::percentageOf(line);
  check(std::isfinite(percent) && std::fabs(percent) <= 1000);
  int shown = kids::roundedPercent(percent);
  check(shown == static_cast<int>(std::copysign(std::floor(std::fabs(percent) + 0.5), percent)));
  checkRoundTrip(percent);

  std::string text(trimmed(line));
  if (text.size() > kLongestMatched) return;
  static const std::regex kDecimal(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
  if (!std::regex_match(text, kDecimal)) {
    check(percent == 0);
    return;
  }
  errno = 0;
  double expected = std::strtod(text.c_str(), nullptr);
  bool outOfRange = errno == ERANGE;
  if (!(std::fabs(expected) <= 1000)) expected = 0;
  // Below the normal range the two readers may disagree on giving up; nothing else.
  check(percent == expected || (outOfRange && percent == 0));
}

}  // namespace

// The input is a line of the score file: a words-tried and a percentage reading of it match
// the C library's, stay in range, and survive the writer; its first 8 bytes are also a double
// for the writer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  checkWordsTried(line);
  checkPercentage(line);
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    checkRoundTrip(value);
  }
  return 0;
}
