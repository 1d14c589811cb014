/*
 * Builds the words a screen reader says for the score sheet, one line per player: each played word
 * with its misses, then the total, ending with a full stop. speakScoreSheet hands that text to the
 * screen as the spoken form over the given rows.
 */
#include "party/spoken_score_sheet.hpp"

#include "platform/pc.hpp"

namespace party {

namespace {

// Only a count of exactly 1 takes the singular.
std::string misses(int count) {
  return std::to_string(count) + (count == 1 ? " miss" : " misses");
}

}  // namespace

std::string spokenScoreSheet(const ScoreSheet& sheet) {
  std::string text;
  for (int player = 0; player < sheet.playerCount; ++player) {
    if (!text.empty()) text += '\n';
    text += sheet.playerNames[player] + ':';
    int total = 0;
    for (int word = 0; word < sheet.wordCount; ++word) {
      const int count = sheet.misses[player][word];
      total += count;
      text += (word == 0 ? " " : ", ") + sheet.words[word] + ' ' + misses(count);
    }
    // With no words played, the line reads "BO: total 0 misses." and has no semicolon.
    text += (sheet.wordCount == 0 ? " total " : "; total ") + misses(total) + '.';
  }
  return text;
}

void speakScoreSheet(const ScoreSheet& sheet, int first, int last) {
  platform::speakAs(1, first, platform::kColumns, last, spokenScoreSheet(sheet));
}

}  // namespace party
