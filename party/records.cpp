/*
 * Holds the helpers over the records. NumberedList views a roster or word list as its slots plus a
 * reference to its count, so clearList and addEntry change the record's own count. Entry numbers
 * start at 1, and n must lie between 1 and the slot count.
 */
#include "party/records.hpp"

#include <utility>

namespace party {

bool rosterAvailable(const PartyRoster& roster) {
  // Only player 1's name and the count are tested, so emptying the names after an Escape makes
  // this false even though the count stays.
  return !roster.playerNames[0].empty() && roster.playerCount != 0;
}

NumberedList playersOf(PartyRoster& roster) {
  return {roster.playerNames, roster.playerCount};
}

NumberedList wordsOf(MysteryWords& mystery) {
  return {mystery.words, mystery.wordCount};
}

void emptySlots(NumberedList list) {
  for (std::string& slot : list.slots) slot.clear();
}

void clearList(NumberedList list) {
  emptySlots(list);
  // count is a reference, so this zeroes the record's count even though list itself was passed by
  // value.
  list.count = 0;
}

void setEntry(NumberedList list, int n, std::string text) {
  list.slots[static_cast<std::size_t>(n - 1)] = std::move(text);
}

void addEntry(NumberedList list, std::string text) {
  // The slot at count + 1 is written before the count grows, so callers must keep the count below
  // the number of slots; a full list of 12 words has no slot 13.
  setEntry(list, list.count + 1, std::move(text));
  ++list.count;
}

}  // namespace party
