#pragma once
// What the web compiler's standard library still lacks of C++20 and the games use: the range
// algorithms, and the conversion of text to a double. Force-included in the web build
// only; each stands in for the standard one with the same result.
#include <__config>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

#if !defined(__cpp_lib_ranges)
_LIBCPP_BEGIN_NAMESPACE_STD
namespace ranges {

template <typename Range, typename Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), predicate);
}
template <typename Range, typename Predicate>
bool all_of(Range&& range, Predicate predicate) {
  return std::all_of(std::begin(range), std::end(range), predicate);
}
template <typename Range, typename Predicate>
bool none_of(Range&& range, Predicate predicate) {
  return std::none_of(std::begin(range), std::end(range), predicate);
}
template <typename Range, typename Predicate>
auto count_if(Range&& range, Predicate predicate) {
  return std::count_if(std::begin(range), std::end(range), predicate);
}
template <typename Range, typename Predicate>
auto find_if(Range&& range, Predicate predicate) {
  return std::find_if(std::begin(range), std::end(range), predicate);
}
template <typename Range, typename Compare = std::less<>>
void sort(Range&& range, Compare compare = {}) {
  std::sort(std::begin(range), std::end(range), compare);
}
template <typename Range, typename Compare = std::less<>>
void stable_sort(Range&& range, Compare compare = {}) {
  std::stable_sort(std::begin(range), std::end(range), compare);
}

}  // namespace ranges
_LIBCPP_END_NAMESPACE_STD
#endif

_LIBCPP_BEGIN_NAMESPACE_STD

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  // Unlike the C library, no blanks or plus sign before the number.
  if (first == last || *first == '+' || *first == ' ' || *first == '\t') {
    return {first, errc::invalid_argument};
  }
  std::string text(first, last);
  char* end = nullptr;
  double read = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  value = read;
  return {first + (end - text.c_str()), errc{}};
}

_LIBCPP_END_NAMESPACE_STD
