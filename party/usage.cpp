/*
 * Holds what the program says of itself on the command line: its name, a usage text that names the
 * option form and the game's rules, and a last empty field.
 */
#include "party/usage.hpp"

namespace party {

// The counts in this text are written out as prose and are not taken from the constants.
const platform::ProgramInfo kUsage{
    "gallowsfest",
    "Usage: gallowsfest [OPTION]\n"
    "Gallowsfest, the party edition of a gallows word game for the terminal. One\n"
    "person, the word-giver, types 1 to 12 mystery words; then each of 2 to 14\n"
    "players at the same keyboard guesses every word, one letter at a time, before\n"
    "the eleventh miss hangs the man. A word scores its misses, and the score sheet\n"
    "at the end shows every player's misses and total. The options menu names its\n"
    "keys; in a word, the letters A to Z guess and Escape gives up the rest of the\n"
    "turn. Nothing is kept between runs.\n",
    "",
};

}  // namespace party
