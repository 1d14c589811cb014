#pragma once
#include <string>
#include <string_view>

#include "party/entry_screen.hpp"
#include "party/records.hpp"

// The confirmation screen of the roster and of the word list: the entries by their letters, "Is
// this correct?", and Y, Escape or the letter of an entry to change or to add.
namespace party {

// How a list's screens ended: accepted with Y, or left (Escape, or no entry at all).
enum class ListEnd { accepted, abandoned };

// An entry on row 2 called by the letter before entry 1's (the word-giver's name), followed by a
// text of its own and typed again on its own screen.
struct HeadEntry {
  std::string_view tail;  // light green, after the entry
  int centreColumn;       // the entry starts at this column less half its length
  EntryScreen screen;
  std::string_view heading;
};

// What sets one list's screens apart; the screens themselves are one.
struct LetteredList {
  // Row 2: a head entry, or else this title centred in light green.
  const HeadEntry* head;
  std::string_view title;
  // Entry n on row 3 + n; the choice line two rows below "Is this correct?".
  int entryColumn;
  char firstLetter;  // entry 1's; the last slot has the last letter accepted
  int choiceColumn;
  std::string_view choiceLine;
  // The screen of the letter of entry n (changeHeading n), or of one past the last entry
  // (addHeading and the next number).
  EntryScreen entryScreen;
  std::string_view changeHeading;
  std::string_view addHeading;
  // Escape on the confirmation empties every slot; the roster keeps its count even so.
  bool keepsCountOnEscape;
};

// Shows the list until Y or Escape; a letter types its entry again, or adds one. Escape on an
// entry's screen leaves with the list as it was. head is the head entry's text, when the list has
// one.
ListEnd confirmList(const LetteredList& list, NumberedList entries, std::string* head);

}  // namespace party
