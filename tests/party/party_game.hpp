#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/style.hpp"
#include "party/edition.hpp"
#include "party/records.hpp"
#include "party/total_scores.hpp"
#include "party/turns.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "platform/types/attr.hpp"
#include "tests/support/fresh_program.hpp"

namespace partytest {

// The party edition after start-up (colour display, blue background, white) with a confirmed
// roster and word list and the sheet as a new word list leaves it.
struct PartyGame : FreshProgram {
  PartyGame(const std::vector<std::string>& names, const std::vector<std::string>& words,
            bool soundOn = false)
      : FreshProgram({party::kEdition, soundOn}, {}) {
    kit::setColour(kit::colour::white);
    platform::setBackground(kit::colour::blue);
    platform::clearScreen();
    records.roster.giverName = "Giver";
    records.roster.playerCount = static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) records.roster.playerNames[i] = names[i];
    records.mystery.wordCount = static_cast<int>(words.size());
    for (std::size_t j = 0; j < words.size(); ++j) records.mystery.words[j] = words[j];
  }

  // The rotation and the totals over the records the game set up, run on the PC until they end
  // or wait for a key (-1).
  int runTurns() {
    return pc.run([this] { party::runTurns(records.roster, records.mystery, records.sheet); });
  }
  int showTotalScores() {
    return pc.run([this] { party::showTotalScores(records.sheet); });
  }

  party::PartyRecords records;  // the test's own, as a run begins with them
};

// The attribute of a cell written in the colour on the blue background.
inline platform::Attr onBlue(int colour) {
  return platform::withForeground(platform::withBackground(0, kit::colour::blue), colour, false);
}

inline std::string trimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A trimmed screen row holding the texts at their columns.
inline std::string line(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row(platform::kColumns, ' ');
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return trimRight(row);
}

}  // namespace partytest
