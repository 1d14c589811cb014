#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kids {

// Why lines of a word list are not played as they stand.
enum class LineNote { blank, noLetters, tooLong, pastTheLast };

// Lines first to last (numbered from 1) that share a note.
struct NotedLines {
  int first = 0;
  int last = 0;
  LineNote note = LineNote::blank;
  bool operator==(const NotedLines&) const = default;
};

// What a file would give the game as its word list, told before it is named to the game: taken
// when it holds a word, with a note of how many words it holds and how many are played; refused,
// with the reason, when it cannot be read, is not text or holds no word. The note is a phrase
// that completes a sentence naming the file. The lines the game skips or cuts follow in order,
// neighbours with the same note together.
struct WordListCheck {
  bool taken = false;
  std::string note;
  std::vector<NotedLines> lines;
};

// Reads the file at path as the game reads its word list, to its end.
WordListCheck checkWordList(std::string_view path);

// A noted run of lines in words, as "lines 4 to 6: no letters, skipped".
std::string describe(const NotedLines& lines);

// The check in words for the command line: a sentence naming the file, then a line for each run
// of noted lines; every line ends in a line end.
std::string checkReport(std::string_view name, const WordListCheck& check);

}  // namespace kids
