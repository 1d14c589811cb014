#pragma once
#include <string>
#include <string_view>

namespace kids {

// What a file would give the game as its word list, told before it is named to the game: taken
// when it holds a word, with a note of how many words it holds and how many are played; refused,
// with the reason, when it cannot be read, is not text or holds no word. The note is a phrase
// that completes a sentence naming the file.
struct WordListCheck {
  bool taken = false;
  std::string note;
};

// Reads the file at path as the game reads its word list, to its end.
WordListCheck checkWordList(std::string_view path);

}  // namespace kids
