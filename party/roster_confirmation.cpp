#include "party/roster_confirmation.hpp"

#include "party/edition.hpp"
#include "party/giver_name.hpp"

namespace party {

namespace {

constexpr HeadEntry kGiver{
    .tail = " is going to enter the mystery words",
    .centreColumn = 20,
    .screen = kGiverScreen,
    .heading = kGiverHeading,
};

// A corrected name is stored even when empty, and an added player with it counts.
constexpr LetteredList kRoster{
    .head = &kGiver,
    .title = {},
    .entryColumn = 28,
    .firstLetter = 'B',
    .choiceColumn = 16,
    .choiceLine = "Press <Y>es or Letter of name to be changed <A to O>",
    .entryScreen = {6, {}, &kNameField, EmptyEntry::stored},
    .changeHeading = "Re-enter Name of Player Number ",
    .addHeading = "Enter Name of Player Number ",
    .keepsCountOnEscape = true,
};

}  // namespace

ListEnd confirmRoster(PartyRoster& roster) {
  return confirmList(kRoster, playersOf(roster), &roster.giverName);
}

}  // namespace party
