#pragma once
#include <array>
#include <cstdint>
#include <string>

// The records the screens of gallowsfest share: the roster, the mystery words, the score sheet
// and whether it can be shown. One instance for the run; nothing is kept between runs.
namespace party {

inline constexpr int kMaxPlayers = 14;
inline constexpr int kMaxWords = 12;
inline constexpr std::size_t kMaxNameLength = 24;  // names and words alike

struct PartyRoster {
  std::string giverName;                             // types the words and does not play
  int playerCount = 0;                               // 0 while a roster is begun, then 2 to 14
  std::array<std::string, kMaxPlayers> playerNames;  // player i at index i - 1
};

struct MysteryWords {
  std::array<std::string, kMaxWords> words;  // word j at index j - 1: A-Z and '-', upper case
  int wordCount = 0;
};

// The misses of one game, with the names and words it was played with: the sheet keeps showing
// that game after the roster screens have emptied the roster, until the next word list begins.
struct ScoreSheet {
  int playerCount = 0;
  std::array<std::string, kMaxPlayers> playerNames;
  int wordCount = 0;
  std::array<std::string, kMaxWords> words;
  std::array<std::array<std::int16_t, kMaxWords>, kMaxPlayers> misses{};  // [player-1][word-1]
};

struct PartyRecords {
  PartyRoster roster;
  MysteryWords mystery;
  ScoreSheet sheet;
  bool scoresAvailable = false;  // a turn has been played since the word list was begun
};

extern PartyRecords records;

// The same players can play again: player 1 has a name and the count is not 0; nothing else is
// looked at.
bool rosterAvailable();

}  // namespace party
