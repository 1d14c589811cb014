// The program's entries for its web page, besides main: the page's word-list chooser asks the
// program whether a file would do as its word list before it keeps it.
#include <fstream>
#include <string>

#include "kids/word_list_check.hpp"

extern "C" {

// Checks the file at path as a word list: 1 when it would be taken, else 0. The note of the
// check, followed by a line for each run of lines skipped or cut, is written to the file at
// notePath, where the page reads it; 0 also when the note cannot be written.
int gallows_check_word_list(const char* path, const char* notePath) {
  const kids::WordListCheck check = kids::checkWordList(path);
  std::string note = check.note;
  for (const kids::NotedLines& lines : check.lines) note += "\n" + kids::describe(lines);
  std::ofstream out(notePath, std::ios::binary | std::ios::trunc);
  out << note;
  return check.taken && out.flush() ? 1 : 0;
}
}
