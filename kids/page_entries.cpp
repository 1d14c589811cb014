// The program's entries for its web page, besides main: the page's word-list chooser asks the
// program whether a file would do as its word list before it keeps it.
#include <string>

#include "kids/word_list_check.hpp"

namespace {

std::string lastNote;

}  // namespace

extern "C" {

// Checks the file at path as a word list: 1 when it would be taken, else 0; the note of the
// check, followed by a line for each run of lines skipped or cut, is then
// gallows_word_list_note's until the next check.
int gallows_check_word_list(const char* path) {
  const kids::WordListCheck check = kids::checkWordList(path);
  lastNote = check.note;
  for (const kids::NotedLines& lines : check.lines) lastNote += "\n" + kids::describe(lines);
  return check.taken ? 1 : 0;
}

const char* gallows_word_list_note() {
  return lastNote.c_str();
}
}
