#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

// The records of gallowsfest: the roster, the mystery words and the score sheet. One instance for
// the run, owned by the main procedure and handed down to the screens that read or write it;
// nothing is kept between runs.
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
  bool scoresAvailable = false;  // a turn has been played since the word list was begun
};

struct PartyRecords {
  PartyRoster roster;
  MysteryWords mystery;
  ScoreSheet sheet;
};

// The same players can play again: player 1 has a name and the count is not 0; nothing else is
// looked at.
bool rosterAvailable(const PartyRoster& roster);

// A numbered list of the records, the players or the words: entry n in slot n - 1, and the number
// of entries.
struct NumberedList {
  std::span<std::string> slots;
  int& count;
};

NumberedList playersOf(PartyRoster& roster);
NumberedList wordsOf(MysteryWords& mystery);

void emptySlots(NumberedList list);  // every slot emptied, the count kept
void clearList(NumberedList list);   // every slot emptied and the count 0
void setEntry(NumberedList list, int n, std::string text);
void addEntry(NumberedList list, std::string text);  // after the last entry, and counted

}  // namespace party
