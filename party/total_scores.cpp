#include "party/total_scores.hpp"

#include <string>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "party/coloured_text.hpp"
#include "party/records.hpp"
#include "party/spoken_score_sheet.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

constexpr int kFirstPlayerRow = 3;
constexpr int kNameColumn = 5;
constexpr std::size_t kLeaderEnd = 33;  // the name and its dots together
constexpr int kCellWidth = 3;
constexpr int kTotalColumn = 75;
constexpr int kFirstWordRow = 18;
constexpr int kLeftWordColumn = 11;
constexpr int kRightWordColumn = 42;

void writeHeads() {
  kit::setColour(kit::colour::lightGreen);
  kit::centreRow(1, "Gallowsfest Total Scores");
  platform::gotoXY(39, 2);
  writeColoured(kit::colour::white, "A  B  C  D  E  F  G  H  I  J  K  L  Tot");
}

// The name, dots to column 37, the twelve cells (played words yellow, the rest light blue) and
// their total.
void writePlayerRow(const ScoreSheet& sheet, int player) {
  const std::string& name = sheet.playerNames[player - 1];
  const int row = kFirstPlayerRow + player - 1;
  platform::gotoXY(kNameColumn, row);
  writeColoured(kit::colour::white, name);
  writeColoured(kit::colour::lightCyan, std::string(kLeaderEnd - name.size(), '.') + " ");
  int total = 0;
  for (int word = 1; word <= kMaxWords; ++word) {
    const int misses = sheet.misses[player - 1][word - 1];
    total += misses;
    std::string cell = std::to_string(misses);
    cell.resize(kCellWidth, ' ');
    writeColoured(word <= sheet.wordCount ? kit::colour::yellow : kit::colour::lightBlue, cell);
  }
  kit::setColour(kit::colour::yellow);
  platform::gotoXY(kTotalColumn, row);
  platform::writeText(std::to_string(total));
  platform::endLine();
  kit::setColour(kit::colour::white);
}

// Word j (1-based) under its column letter.
void writeWord(const ScoreSheet& sheet, int word, int column, int row) {
  const std::string& text = sheet.words[word - 1];
  if (text.empty()) return;
  platform::gotoXY(column, row);
  writeLettered(static_cast<char>('A' + word - 1), text);
}

// The first half of the words down the left column, the rest down the right one.
void writeWordList(const ScoreSheet& sheet) {
  const int count = sheet.wordCount;
  const int half = (count + 1) / 2;
  for (int k = 1; k <= count / 2; ++k) {
    writeWord(sheet, k, kLeftWordColumn, kFirstWordRow + k - 1);
    writeWord(sheet, k + half, kRightWordColumn, kFirstWordRow + k - 1);
  }
  if (count % 2 == 1) writeWord(sheet, half, kLeftWordColumn, kFirstWordRow + half - 1);
}

}  // namespace

void showTotalScores(const ScoreSheet& sheet) {
  platform::clearScreen();
  writeHeads();
  for (int player = 1; player <= sheet.playerCount; ++player) writePlayerRow(sheet, player);
  writeWordList(sheet);
  // The heads, the players' rows and the words they stand for, said as one.
  speakScoreSheet(sheet, 2, kFirstWordRow + (sheet.wordCount + 1) / 2 - 1);
  platform::gotoXY(28, 25);
  kit::printMarkup("Press <ENTER> to continue", 0);
  kit::clickCue();
  kit::flushKeys();
  kit::readKeyAmong("\r");
}

}  // namespace party
