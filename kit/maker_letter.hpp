#pragma once
#include <array>

#include "kit/help_pages.hpp"

namespace kit {

// The body of the maker's page, the same in both programs: an empty row, then the twelve lines
// of the maker's request, the address in yellow.
inline constexpr std::array<HelpLine, 16> kMakerLetter{{
    {""},
    {"  Thank you for playing! This program comes from Quillbrook Well, a small"},
    {"  family workshop that makes games for home and school. You may copy it and"},
    {"  share it with friends. If it brings you some fun, a contribution of any size"},
    {"  helps us keep making new games. Please send it, with your name, to:"},
    {""},
    {"        Quillbrook Well, 27 Heron Lane, Fernhollow Vale, Wendmere WM4 9QT", false, 14},
    {""},
    {"  Contributors receive the newest versions of our games, a printed guide and"},
    {"  news of every new program. Tell us what you enjoy and what you would like"},
    {"  to see next; the best ideas find their way into the next edition."},
    {""},
    {"  Schools, clubs and libraries may copy this program freely for their pupils"},
    {"  and members. Please pass it on whole, with all of its files, and never sell"},
    {"  it. Your letters, ideas and drawings are always welcome at the address above."},
    {"  Happy guessing, and thank you for your support!"},
}};

}  // namespace kit
