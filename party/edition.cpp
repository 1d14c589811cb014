/*
 * Builds the party edition's constant data: three help pages, the kit style, the table of remarks
 * for play, and the play style. All of these are bundled into kEdition, which main hands to
 * play::chooseEdition before anything else runs. Every table has static storage, so the spans and
 * pointers inside them stay valid for the whole run.
 */
#include "party/edition.hpp"

#include <array>

#include "kit/colours.hpp"
#include "kit/help_pages.hpp"
#include "kit/maker_letter.hpp"
#include "kit/style.hpp"
#include "play/play_style.hpp"

namespace party {

namespace {

using kit::HelpHeading;
using kit::HelpLine;
using kit::HelpPage;
using kit::kMakerLetter;
namespace colour = kit::colour;

// Each heading pairs a row with its text. The maker page has two headings, and both instruction
// pages share the single kInstructions heading.
constexpr std::array<HelpHeading, 2> kMakerHeadings{{
    {2, "Gallowsfest Information and Help"},
    {4, "From The Author"},
}};

constexpr std::array<HelpHeading, 1> kInstructions{{{2, "I N S T R U C T I O N S"}}};

// The size in the array type must match the initialisers (18 here, 8 below). Fewer lines leave
// value-initialised entries at the end, and more fail to compile.
constexpr std::array<HelpLine, 18> kFirstInstructions{{
    {""},
    {"  Name input can be any keyboard character and the mystery word only A to Z."},
    {"  Press <RETURN> when finished. The [              ] represents the maximum", true},
    {"  length of the inputs."},
    {""},
    {"  The dashes at the bottom of the screen represent the letters in the mystery"},
    {"  word. Only letters A-Z, upper or lower case are acceptable by the program."},
    {"  All other characters are filtered out."},
    {""},
    {"  Letters contained in the mystery word can only be entered once, all"},
    {"  occurrences are displayed. If you press a letter in the mystery word a"},
    {"  second time the \"letter already used\" is displayed. Letters not in the"},
    {"  mystery word re displayed down the upper right side. Be careful, these can"},
    {"  be entered more than one time and each time counts as a miss."},
    {""},
    {"  You have up to 11 misses to guess the word, each miss makes another part of"},
    {"  gallows or man, the 11th hangs the man. One player enters up to 12 mystery"},
    {"  words and each of up to 14 players tries to guess each of the words."},
}};

constexpr std::array<HelpLine, 8> kSecondInstructions{{
    {""},
    {"  To quit press <ESC> from the play screen and it is the next player's turn.", true},
    {"  If you do abort your turn before completing the series of mystery words your"},
    {"  remaining scores default to \"11\" tries (Hung). Up to twelve words from the", true},
    {"  same player is one Game and total score, and it is the next players turn."},
    {"  Total score is the number of guesses used on all words added together. The"},
    {"  scores are displayed at the end of each game and can also be displayed from"},
    {"  Gallowsfest Options Menu."},
}};

constexpr std::string_view kContinueOrExit = "Press <ENTER> to Continue or <ESC> to exit";

// The last page's prompt names the Options Menu because choice 4 of that menu calls showHelpPages
// and then draws the menu again.
constexpr std::array<HelpPage, 3> kPages{{
    {colour::lightGreen, kMakerHeadings, kMakerLetter, 20, 23, kContinueOrExit, true},
    {colour::white, kInstructions, kFirstInstructions, 20, 22, kContinueOrExit, true},
    {colour::white, kInstructions, kSecondInstructions, 25, 13, "Press <ENTER> for Options Menu",
     true},
}};

constexpr kit::HelpPages kHelp{kPages};

// These are the same tones as partyKit in kit/styles.cpp: 100 Hz for 200 ms, then 50 Hz for 400
// ms. kKit below repeats that style field for field.
constexpr std::array<kit::Tone, 2> kBuzz{{{100, 200}, {50, 400}}};

constexpr kit::KitStyle kKit{
    .name = "Gallowsfest",
    .farewellColumn = 33,
    .typewriteMs = 180,
    .ticks = false,
    .buzz = {kBuzz, false, 500},
    .rowClear = kit::RowClear::blanks79,
    .titleBox = {.frameByCentreRow = true,
                 .topRow = 3,
                 .bottomRow = 13,
                 .title = {colour::white, 5, "Gallowsfest"},
                 .subtitle = {colour::yellow, 7, "The Party Game"},
                 .versionRow = 9,
                 .dateRow = 11},
    .helpPages = &kHelp,
};

// Thirteen remarks, each padded with blanks to 17 characters; the all-blank one still counts as an
// entry.
constexpr play::QuipTable kQuips{
    "Oops ....        ", "A little nervous?", "Neck hurt?       ", "Look out         ",
    "Gulp             ", "It's almost over ", "I want to go home", "Better pray      ",
    "                 ", "Hang in there    ", "Lights out       ", "Hi, mom          ",
    "One, two, three..",
};

// Stops the build when the remark table breaks the rule play::wellFormed checks.
static_assert(play::wellFormed(kQuips));

// longestWord 24 matches kMaxNameLength in party/records.hpp, which is the length limit for both
// names and words.
constexpr play::PlayStyle kPlay{
    .longestWord = 24,
    .alreadyUsedPauseMs = 125,
    .hitSweep = {50, 600, 10, 5},
    .quips = kQuips,
    .trapdoorToFallMs = 125,
    .swingPassEndMs = 0,
    .rescueBaseColumn = 30,
    .rescueBaseShades = 20,
    .fanfareSweepsApart = true,
    .fanfareEndMs = 125,
};

}  // namespace

// Refers to kKit and kPlay from the unnamed namespace. Both are constant-initialised, so kEdition
// is ready on main's first line.
const play::Edition kEdition{kKit, kPlay};

}  // namespace party
