/*
 * Builds the screen-reader text for the word and the misses, then hands each text to
 * platform::speakAs together with the cells that bound that part of the board.
 */
#include "play/spoken_board.hpp"

#include <array>
#include <utility>

#include "platform/pc.hpp"
#include "play/board.hpp"
#include "play/stages.hpp"

namespace play {

namespace {

using Board = GallowsBoard;

// Characters of a word that a screen reader would say as nothing, or as something else.
constexpr std::array<std::pair<char, std::string_view>, 4> kCharacterNames{{
    {' ', "space"},
    {'-', "hyphen"},
    {'\'', "apostrophe"},
    {'.', "full stop"},
}};

std::string nameOf(char ch) {
  for (const auto& [named, name] : kCharacterNames) {
    if (named == ch) return std::string(name);
  }
  // Any other character, letters included, is spoken as itself.
  return std::string(1, ch);
}

}  // namespace

std::string spokenWord(std::string_view word, std::string_view shown) {
  std::string text = "Word:";
  for (std::size_t i = 0; i < word.size(); ++i) {
    text += i == 0 ? " " : ", ";
    // A position counts as shown when its character appears anywhere in shown, so one found letter
    // reveals all its places. Example: word "A-B" with shown "-" gives "Word: blank, hyphen,
    // blank".
    text += shown.find(word[i]) == std::string_view::npos ? "blank" : nameOf(word[i]);
  }
  return text;
}

std::string spokenMisses(std::string_view misses) {
  if (misses.empty()) return "Letters not used: none yet.";
  std::string text = "Letters not used:";
  for (std::size_t i = 0; i < misses.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += misses[i];
  }
  // Example: a single miss "Q" gives "Letters not used: Q. 1 miss of 11."
  text += ". " + std::to_string(misses.size()) + (misses.size() == 1 ? " miss" : " misses") +
          " of " + std::to_string(kHangingMiss) + '.';
  return text;
}

void speakWord(std::string_view word, std::string_view shown) {
  int length = static_cast<int>(word.size());
  platform::speakAs(Board::letterColumn(length, 1), Board::lettersRow, Board::markerColumn(length),
                    Board::marksRow, spokenWord(word, shown));
}

void speakMisses(std::string_view misses) {
  // This area runs from the heading at column 60, row 4, to the misses column's last row, 4 + 11 -
  // 1 = 14.
  platform::speakAs(Board::headingColumn, Board::headingRow, Board::missColumn,
                    Board::firstMissRow + kHangingMiss - 1, spokenMisses(misses));
}

}  // namespace play
