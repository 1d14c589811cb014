#include "party/roster_confirmation.hpp"
#include "party/edition.hpp"

#include <string>
#include <utility>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/field.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "party/coloured_text.hpp"
#include "party/giver_name.hpp"
#include "party/list_choice.hpp"
#include "party/records.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

constexpr char kGiverLetter = 'A';
constexpr char kLastLetter = 'A' + kMaxPlayers;  // O, player 14

// Player i is called by the letter A + i.
char letterOf(int player) {
  return static_cast<char>(kGiverLetter + player);
}

void drawGiver() {
  const PartyRoster& roster = records.roster;
  platform::gotoXY(20 - static_cast<int>(roster.giverName.size()) / 2, 2);
  writeLettered(kGiverLetter, roster.giverName);
  kit::setColour(kit::colour::lightGreen);
  platform::writeText(" is going to enter the mystery words");
}

void drawPlayers() {
  const PartyRoster& roster = records.roster;
  for (int player = 1; player <= roster.playerCount; ++player) {
    platform::gotoXY(28, 3 + player);
    writeLettered(letterOf(player), roster.playerNames[static_cast<std::size_t>(player - 1)]);
  }
}

void drawRoster() {
  platform::clearScreen();
  drawGiver();
  drawPlayers();
  const int count = records.roster.playerCount;
  kit::setColour(kit::colour::lightCyan);
  kit::centreRow(count + 5, "Is this correct?");
  platform::gotoXY(16, count + 7);
  kit::printMarkup("Press <Y>es or Letter of name to be changed <A to O>", 0);
  kit::clickCue();
}

// Re-enters player n, or adds one when n is past the last player; empty names are kept.
kit::FieldEnd changePlayer(int n) {
  PartyRoster& roster = records.roster;
  platform::clearScreen();
  kit::setColour(kit::colour::lightGreen);
  const bool adds = n > roster.playerCount;
  if (adds) {
    n = roster.playerCount + 1;
    kit::centreRow(6, "Enter Name of Player Number " + std::to_string(n));
  } else {
    kit::centreRow(6, "Re-enter Name of Player Number " + std::to_string(n));
  }
  kit::FieldResult name = kit::editField(kNameField);
  if (name.end == kit::FieldEnd::escape) return name.end;
  roster.playerNames[static_cast<std::size_t>(n - 1)] = std::move(name.text);
  if (adds) ++roster.playerCount;
  return name.end;
}

bool leave(bool accepted) {
  kit::hideCursor();
  kit::setColour(kit::colour::white);
  return accepted;
}

}  // namespace

bool confirmRoster() {
  for (;;) {
    drawRoster();
    const std::uint8_t key = readListChoice(kLastLetter);
    if (key == 'Y') return leave(true);
    if (key == kit::kEscape) {
      for (std::string& name : records.roster.playerNames) name.clear();
      return leave(false);
    }
    const kit::FieldEnd end =
        key == kGiverLetter ? enterGiverName() : changePlayer(key - kGiverLetter);
    if (end == kit::FieldEnd::escape) return leave(false);
  }
}

}  // namespace party
