/*
 * Defines the two program styles, partyKit and kidsKit, as constant tables that the kit reads in
 * place of branching on the program. Each buzz cue spans a tone array kept in this file's unnamed
 * namespace, which lives as long as the styles do. The party style centres its frame rows and
 * shows a yellow subtitle, while the kids style writes its frame at column 21 and has none.
 */
#include <array>

#include "kit/colours.hpp"
#include "kit/help_pages.hpp"
#include "kit/style.hpp"

namespace kit {

namespace {
constexpr std::array<Tone, 2> kPartyBuzz{{{100, 200}, {50, 400}}};
constexpr std::array<Tone, 1> kKidsBuzz{{{50, 100}}};
}  // namespace

const KitStyle partyKit{
    .name = "Gallowsfest",
    .farewellColumn = 33,
    .typewriteMs = 180,
    .ticks = false,
    .buzz = {kPartyBuzz, false, 500},
    .rowClear = RowClear::blanks79,
    .titleBox = {.frameByCentreRow = true,
                 .topRow = 3,
                 .bottomRow = 13,
                 .title = {colour::white, 5, "Gallowsfest"},
                 .subtitle = {colour::yellow, 7, "The Party Game"},
                 .versionRow = 9,
                 .dateRow = 11},
    .helpPages = &partyHelp,
};

// The empty subtitle text makes the title box skip that line, so this style shows a single centred
// title.
const KitStyle kidsKit{
    .name = "Nooselet",
    .farewellColumn = 31,
    .typewriteMs = 125,
    .ticks = true,
    .buzz = {kKidsBuzz, false, 100},
    .rowClear = RowClear::toEndOfRow,
    .titleBox = {.frameByCentreRow = false,
                 .topRow = 4,
                 .bottomRow = 12,
                 .title = {colour::lightCyan, 6, "Nooselet"},
                 .subtitle = {},
                 .versionRow = 8,
                 .dateRow = 10},
    .helpPages = &kidsHelp,
};

}  // namespace kit
