/*
 * Builds the children's edition from constants: help pages made of headings and line arrays, a kit
 * style that points at those pages, and a table of remarks checked at compile time that the play
 * style carries. kEdition pairs the kit and play styles as the one object other files reach;
 * everything else stays internal to this file.
 */
#include "kids/edition.hpp"

#include <array>

#include "kit/colours.hpp"
#include "kit/help_pages.hpp"
#include "kit/maker_letter.hpp"
#include "kit/style.hpp"
#include "play/play_style.hpp"

namespace kids {

namespace {

using kit::HelpHeading;
using kit::HelpLine;
using kit::HelpPage;
using kit::kMakerLetter;
namespace colour = kit::colour;

// Headings for the first help page, the only page whose lines come from kMakerLetter.
constexpr std::array<HelpHeading, 2> kMakerHeadings{{
    {2, "Nooselet Information and Help"},
    {5, "From The Author"},
}};

constexpr std::array<HelpHeading, 1> kInstructions{{{2, "I N S T R U C T I O N S"}}};

// The size 18 matches the lines listed: a larger size would pad the page with value-initialized
// lines, and a smaller one fails to compile.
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

constexpr std::string_view kContinueOrExit = "Press <ENTER> to Continue or <ESC> to exit";

// In order: the author's letter in light green, then the two instruction pages in white under the
// same single heading; only the last page has its own prompt and ends with false.
constexpr std::array<HelpPage, 3> kPages{{
    {colour::lightGreen, kMakerHeadings, kMakerLetter, 19, 23, kContinueOrExit, true},
    {colour::white, kInstructions, kFirstInstructions, 19, 23, kContinueOrExit, true},
    {colour::white, kInstructions, kSecondInstructions, 27, 15, "Press <ENTER> for Options Menu",
     false},
}};

constexpr kit::HelpPages kHelp{kPages};

constexpr std::array<kit::Tone, 1> kBuzz{{{50, 100}}};

// Designated initializers must follow kit::KitStyle's member order; members not named here take
// their defaults.
constexpr kit::KitStyle kKit{
    .name = "Nooselet",
    .farewellColumn = 31,
    .typewriteMs = 125,
    .ticks = true,
    .buzz = {kBuzz, false, 100},
    .rowClear = kit::RowClear::toEndOfRow,
    .titleBox = {.frameByCentreRow = false,
                 .topRow = 4,
                 .bottomRow = 12,
                 .title = {colour::lightCyan, 6, "Nooselet"},
                 .subtitle = {},
                 .versionRow = 8,
                 .dateRow = 10},
    .helpPages = &kHelp,
};

// Thirteen remarks, each padded with spaces to 17 characters, one of them all blank.
constexpr play::QuipTable kQuips{
    "Oops ...         ", "A little nervous?", "Cowabunga Dude!  ", "Where's Dad?     ",
    "Gulp! Gasp!      ", "It's almost over ", "I wanna go home  ", "Pow!  Bam!  Ping!",
    "                 ", "Hang in there!   ", "Mom, Help!       ", "Hi, mom!         ",
    "One, two, three..",
};

// The build fails unless play::wellFormed accepts kQuips.
static_assert(play::wellFormed(kQuips));

constexpr play::PlayStyle kPlay{
    .longestWord = 16,
    .alreadyUsedPauseMs = 250,
    .hitSweep = {50, 500, 50, 25},
    .quips = kQuips,
    .trapdoorToFallMs = 500,
    .swingPassEndMs = 35,
    .rescueBaseColumn = 29,
    .rescueBaseShades = 21,
    .fanfareSweepsApart = false,
    .fanfareEndMs = 65,
};

}  // namespace

// Outside the unnamed namespace, so it has the external linkage its extern declaration needs.
const play::Edition kEdition{kKit, kPlay};

}  // namespace kids
