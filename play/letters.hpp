#pragma once
#include <cstdint>

namespace play {

// The letters a guess may be, once upper-cased: A to Z. Any other character of a word cannot
// be guessed.
constexpr bool isGuessLetter(std::uint8_t code) {
  return code >= 'A' && code <= 'Z';
}

}  // namespace play
