#pragma once
#include <array>
#include <string>

// The words of the turn, read once at start-up from the word-list file.
namespace kids {

inline constexpr int kMaxWords = 500;
inline constexpr int kMaxWordLength = 16;

struct WordList {
  std::array<std::string, kMaxWords + 1> words;  // entries 1 to 500, upper-cased, CP437
  std::array<int, kMaxWords + 1> usedMark{};     // 0: not drawn in this turn; else its number
  int wordsLoaded = 0;
  std::string fileName;  // as the program names it on its error screens
  // Not named by the player nor found in the current directory, but beside the program or in
  // its installed data folder: the current directory then has no part in the run.
  bool cameWithProgram = false;
};

}  // namespace kids
