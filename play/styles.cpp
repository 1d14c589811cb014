/*
 * Defines the two editions' play styles and their remark tables; the tables are checked at compile
 * time for 17-character entries and a blank ninth entry. The party style allows longer words, has
 * shorter waits and a longer hit sweep. The kids style waits longer at the trapdoor and after each
 * swing pass.
 */
#include <algorithm>

#include "play/play_style.hpp"

namespace play {

namespace {

constexpr QuipTable kPartyQuips{
    "Oops ....        ", "A little nervous?", "Neck hurt?       ", "Look out         ",
    "Gulp             ", "It's almost over ", "I want to go home", "Better pray      ",
    "                 ", "Hang in there    ", "Lights out       ", "Hi, mom          ",
    "One, two, three..",
};

constexpr QuipTable kKidsQuips{
    "Oops ...         ", "A little nervous?", "Cowabunga Dude!  ", "Where's Dad?     ",
    "Gulp! Gasp!      ", "It's almost over ", "I wanna go home  ", "Pow!  Bam!  Ping!",
    "                 ", "Hang in there!   ", "Mom, Help!       ", "Hi, mom!         ",
    "One, two, three..",
};

constexpr bool wellFormed(const QuipTable& quips) {
  return std::all_of(quips.begin(), quips.end(), [](auto q) { return q.size() == 17; }) &&
         quips[8].find_first_not_of(' ') == std::string_view::npos;
}
// A wrong length fails the build, because a shorter remark would leave part of the one before it
// on the line.
static_assert(wellFormed(kPartyQuips) && wellFormed(kKidsQuips));

}  // namespace

// Hit sweep from 50 to 600 Hz in steps of 10, 5 ms each: 56 tones, 280 ms.
const PlayStyle partyStyle{
    .longestWord = 24,
    .alreadyUsedPauseMs = 125,
    .hitSweep = {50, 600, 10, 5},
    .quips = kPartyQuips,
    .trapdoorToFallMs = 125,
    .swingPassEndMs = 0,
    .rescueBaseColumn = 30,
    .rescueBaseShades = 20,
    .fanfareSweepsApart = true,
    .fanfareEndMs = 125,
};

// Hit sweep from 50 to 500 Hz in steps of 50, 25 ms each: 10 tones, 250 ms.
const PlayStyle kidsStyle{
    .longestWord = 16,
    .alreadyUsedPauseMs = 250,
    .hitSweep = {50, 500, 50, 25},
    .quips = kKidsQuips,
    .trapdoorToFallMs = 500,
    .swingPassEndMs = 35,
    .rescueBaseColumn = 29,
    .rescueBaseShades = 21,
    .fanfareSweepsApart = false,
    .fanfareEndMs = 65,
};

}  // namespace play
