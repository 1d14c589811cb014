/*
 * Describes the program for its help and version answers and adds one option of its own,
 * --check-list, which reads a word-list file as the game would and prints what it found.
 */
#include "kids/usage.hpp"

#include "kids/word_list_check.hpp"

namespace kids {

namespace {

platform::Answer checkList(std::string_view path) {
  const WordListCheck check = checkWordList(path);
  // The answer is the report text together with the exit status: 0 when the list is taken, 1 when
  // it is refused.
  return {checkReport(path, check), check.taken ? 0 : 1};
}

// The option's entry pairs the option, its argument name and its help text with checkList, which
// answers it.
const platform::OwnOption kOptions[] = {
    {"--check-list", "FILE",
     "tell what FILE gives as the word list: the words played, and\n"
     "the lines skipped or cut and why; exit status 0 when the game\n"
     "would play it, 1 when not",
     checkList},
};

}  // namespace

// The places given here for the list and NOOSELET.SCO must stay in step with loadWordList's search
// order and the score file's path.
const platform::ProgramInfo kUsage{
    "nooselet",
    "Usage: nooselet [OPTION]... [WORDLIST]\n"
    "Nooselet, the children's edition of a gallows word game for the terminal.\n"
    "Guess the letters of a hidden word, one key at a time, before the eleventh\n"
    "miss hangs the man. The options menu names its keys; in a word, the letters\n"
    "A to Z guess and Escape goes back to the menu.\n"
    "\n"
    "WORDLIST  the list of words to play, one word per line; NOOSELET.LST when none\n"
    "          is given. It is looked for in the current directory, beside the\n"
    "          program and in the installed data directory. Further arguments\n"
    "          are ignored.\n"
    "The Top Ten best turns are kept in NOOSELET.SCO: in the current directory when\n"
    "the word list is read from there or named on the command line; when the list\n"
    "came with the program, in $XDG_DATA_HOME/gallows (~/.local/share/gallows when\n"
    "XDG_DATA_HOME is unset or not absolute).\n",
    "WORDLIST",
    kOptions,
};

}  // namespace kids
