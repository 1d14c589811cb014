/*
 * Holds one edition's help as constant data: the maker's page and two instruction pages, joined in
 * kPages and published as kidsHelp, a HelpPages of the kind showHelpPages walks through the style.
 * Nothing runs here; the pages are read through their spans.
 */
#include <array>

#include "kit/colours.hpp"
#include "kit/help_pages.hpp"
#include "kit/maker_letter.hpp"

namespace kit {

namespace {

// The body's first line is empty, so the letter's text starts two rows below the heading on row 5.
constexpr std::array<HelpHeading, 2> kMakerHeadings{{
    {2, "Nooselet Information and Help"},
    {5, "From The Author"},
}};

// Spaced letter by letter, so speakHeading has a screen reader say it as one word instead of 23
// characters.
constexpr std::array<HelpHeading, 1> kInstructions{{{2, "I N S T R U C T I O N S"}}};

// Lines flagged true hold brackets or <RETURN> and go through printMarkup for accent colours and
// spoken key names; the rest are plain text in the default colour.
constexpr std::array<HelpLine, 18> kFirstInstructions{{
    {""},
    {" Name input can be any keyboard character, press <RETURN> when finished. The", true},
    {" [              ] represents the length of the name input. If you leave the", true},
    {" name blank the programs adds one of five male or five female names."},
    {""},
    {" The dashes at the bottom of the screen represent the letters in the mystery"},
    {" word. Only letters A-Z, upper or lower case are acceptable by the program."},
    {" All other characters are filtered out."},
    {""},
    {" Letters contained in the mystery word can only be entered once and all"},
    {" occurrences are displayed. If you press a letter in the mystery word a second"},
    {" time the \"letter already used\" is displayed. Letters not in the mystery word"},
    {" are displayed down the upper right side of the screen. Be careful these can be"},
    {" entered more than one time and each counts as a miss."},
    {""},
    {" You have up to 11 misses to guess the word. Each miss makes another part of"},
    {" gallows or man and the 11th hangs the man. You are the hangman. It is up to"},
    {" you to spare the life or to take it."},
}};

// The marked lines again are those holding key names such as <M>, <ESC> and <C>.
constexpr std::array<HelpLine, 10> kSecondInstructions{{
    {""},
    {" To reach the Nooselet Options Menu, press <M> at the regular", true},
    {" prompt and is self-explanatory. This option teminates your current turn with"},
    {" not being able to continue. Your score is checked against the Top Ten and"},
    {" added if better than 10th place. You must have at least 50% and tried more"},
    {" words than 10TH place to make the Top Ten."},
    {""},
    {" You can also reach the Options Menu by pressing <ESC> at the word entry", true},
    {" postion. After using this option you can press <C> to continue an aborted", true},
    {" turn. You are returned to the play position and your next word."},
}};

// Shared by the first two pages, whose escapeEnds is true, so Escape on either skips the rest of
// the help.
constexpr std::string_view kContinueOrExit = "Press <ENTER> to Continue or <ESC> to exit";

// The last page puts its prompt at column 27 of row 15, below its shorter body, and waits for
// Enter alone; the first two prompt at row 23.
constexpr std::array<HelpPage, 3> kPages{{
    {colour::lightGreen, kMakerHeadings, kMakerLetter, 19, 23, kContinueOrExit, true},
    {colour::white, kInstructions, kFirstInstructions, 19, 23, kContinueOrExit, true},
    {colour::white, kInstructions, kSecondInstructions, 27, 15, "Press <ENTER> for Options Menu",
     false},
}};

}  // namespace

// The only name here visible outside the file; the arrays it spans are constexpr, so the pages
// last the whole run.
const HelpPages kidsHelp{kPages};

}  // namespace kit
