#include "kids/top_ten.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "kids/date_time.hpp"
#include "kids/records.hpp"
#include "kids/score_file.hpp"
#include "kids/score_numbers.hpp"
#include "kids/spoken_top_ten.hpp"
#include "kids/top_ten_table.hpp"
#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

constexpr int kFirstTableRow = 6;
constexpr int kTroubleRow = 17;
constexpr std::size_t kNumberWidth = 3;

std::string paddedLeft(std::string text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// What the Top Ten found and did.
struct Outcome {
  TopTen table;
  bool readable = true;
  bool saved = true;  // false when the turn earned a place that could not be saved
  bool entered = false;
};

// The turn being checked and its player.
struct Turn {
  const TurnTally& tally;
  std::string_view playerName;
};

// Enters the turn into the table, with the stamp, when it earns a place and the new table can be
// saved.
void checkTurn(ScoreFile& file, const Turn& turn, const DateTimeStamp& stamp, Outcome& outcome) {
  const double percent = scorePercent(turn.tally);
  if (!qualifies(outcome.table, turn.tally.wordsTried, percent)) return;
  TopTen updated = outcome.table;
  enterTurn(updated,
            {turn.tally.wordsTried, percent,
             std::string(turn.playerName.substr(0, kTopTenNameLength)), stamp.date, stamp.time});
  if (!file.write(updated)) {
    outcome.saved = false;
    return;
  }
  outcome.table = updated;
  outcome.entered = true;
}

// The table as the file holds it, with the turn entered when checking, all under the file's
// lock. A missing file is written fresh with the stamp (and the fresh table shown even when that
// fails); a file that cannot be read is left alone.
Outcome loadAndCheck(const std::string& path, const DateTimeStamp& stamp, const Turn* checking) {
  ScoreFile file(path);
  Outcome outcome;
  switch (file.read(outcome.table)) {
    case platform::FileState::unreadable:
      outcome.readable = false;
      return outcome;
    case platform::FileState::missing:
      file.writeFresh(stamp);
      outcome.table = freshTopTen(stamp);
      break;
    case platform::FileState::opened:
      break;
  }
  if (checking != nullptr) checkTurn(file, *checking, stamp, outcome);
  return outcome;
}

// A line in light red below the table.
void showTrouble(std::string_view text) {
  kit::setColour(kit::colour::lightRed);
  kit::centreRow(kTroubleRow, text);
  kit::setColour(kit::colour::white);
}

// One record, centred on its row: the name yellow unless the place is empty, the rest white.
void showRecord(int row, const TopTenRecord& record) {
  std::string lead = paddedLeft(std::to_string(record.wordsTried), kNumberWidth) + " words with " +
                     paddedLeft(std::to_string(roundedPercent(record.percentage)), kNumberWidth) +
                     "% is ";
  std::string dots(kTopTenNameLength - std::min(record.name.size(), std::size_t{kTopTenNameLength}),
                   '.');
  std::string closing = " on " + record.date + " at " + record.time;
  int length = static_cast<int>(lead.size() + kTopTenNameLength + closing.size());
  platform::gotoXY(40 - length / 2, row);
  kit::setColour(kit::colour::white);
  platform::writeText(lead);
  if (!record.name.starts_with(kNoOne)) kit::setColour(kit::colour::yellow);
  platform::writeText(record.name);
  kit::setColour(kit::colour::white);
  platform::writeText(dots);
  platform::writeText(closing);
}

void showHeading() {
  platform::clearScreen();
  platform::gotoXY(27, 2);
  kit::setColour(kit::colour::white);
  platform::writeText("Nooselet ");
  kit::setColour(kit::colour::yellow);
  platform::writeText("Top Ten");
  kit::setColour(kit::colour::white);
}

}  // namespace

TopTenEnd showTopTen(TopTenMode mode, const KidsRecords& records) {
  const DateTimeStamp opened = stampDateTime();
  showHeading();
  const Turn turn{records.tally, records.playerName};
  const bool checking = mode == TopTenMode::checkAndShow;
  if (checking) kit::centreRow(kFirstTableRow, "Checking High Scores");
  Outcome outcome = loadAndCheck(records.scoreFilePath, opened, checking ? &turn : nullptr);
  kit::clearRow(kFirstTableRow);
  if (outcome.readable) {
    for (int place = 0; place < static_cast<int>(outcome.table.size()); ++place) {
      showRecord(kFirstTableRow + place, outcome.table[place]);
    }
    speakTopTen(outcome.table, kFirstTableRow);
  } else {
    showTrouble("The scores could not be read");
  }
  if (!outcome.saved) showTrouble("Your score could not be saved");
  platform::gotoXY(24, 19);
  kit::printMarkup("Press <ANY KEY> for Options Menu", 0);
  kit::clickCue();
  kit::readAnyKey();  // keys typed before are not flushed and may close it at once
  return {outcome.entered};
}

}  // namespace kids
