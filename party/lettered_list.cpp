/*
 * Runs the confirmation loop for a lettered list. draw clears the screen and shows the head or
 * title, the entries, "Is this correct?" and the choice line, and then readChoice waits for a key.
 * A letter opens that entry's screen, or the head entry's screen for the letter before
 * firstLetter, and the loop draws again. Changes go through NumberedList, whose count refers back
 * into the records, so adds and Escape act on the caller's own data.
 */
#include "party/lettered_list.hpp"

#include <cstdint>
#include <optional>
#include <utility>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "party/coloured_text.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

// This is the letter of the last slot, not of the last entry. With firstLetter 'B' and 14 slots it
// is 'O', so a letter past the current count reaches changeEntry as an add.
char lastLetter(const LetteredList& list, NumberedList entries) {
  return static_cast<char>(list.firstLetter + entries.slots.size() - 1);
}

// With a head entry, its text starts half its length left of centreColumn; for example,
// centreColumn 40 and a 10-character name start at column 35, with the letter before firstLetter
// written first.
void drawHead(const LetteredList& list, const std::string* head) {
  if (list.head == nullptr) {
    kit::setColour(kit::colour::lightGreen);
    kit::centreRow(2, list.title);
    return;
  }
  platform::gotoXY(list.head->centreColumn - static_cast<int>(head->size()) / 2, 2);
  writeLettered(static_cast<char>(list.firstLetter - 1), *head);
  writeColoured(kit::colour::lightGreen, list.head->tail);
}

void draw(const LetteredList& list, NumberedList entries, const std::string* head) {
  platform::clearScreen();
  drawHead(list, head);
  // Entry n goes on row 3 + n. "Is this correct?" then lands at count + 5, one blank row below the
  // last entry, and the choice line two rows further down.
  for (int n = 1; n <= entries.count; ++n) {
    platform::gotoXY(list.entryColumn, 3 + n);
    writeLettered(static_cast<char>(list.firstLetter + n - 1),
                  entries.slots[static_cast<std::size_t>(n - 1)]);
  }
  kit::setColour(kit::colour::lightCyan);
  kit::centreRow(entries.count + 5, "Is this correct?");
  platform::gotoXY(list.choiceColumn, entries.count + 7);
  kit::printMarkup(list.choiceLine, 0);
  kit::clickCue();
}

// Y, Escape or a letter from A to the last one, upper-cased; other keys are dropped silently.
std::uint8_t readChoice(char last) {
  for (;;) {
    const std::uint8_t key = kit::readUpcasedKey();
    if (key == 'Y' || key == kit::kEscape || (key >= 'A' && key <= last)) return key;
  }
}

// The head entry typed again; false after Escape, which leaves it as it was.
bool changeHead(const HeadEntry& entry, std::string& head) {
  platform::clearScreen();
  std::optional<std::string> typed = askEntry(entry.screen, entry.heading);
  if (!typed) return false;
  head = std::move(*typed);
  return true;
}

// Entry n typed again, or a new one when n is past the last; false after Escape, which leaves the
// list as it was.
bool changeEntry(const LetteredList& list, NumberedList entries, int n) {
  // Any letter beyond the count adds exactly one entry at count + 1; with 3 entries, the letter of
  // entry 7 still adds entry 4.
  const bool adds = n > entries.count;
  if (adds) n = entries.count + 1;
  platform::clearScreen();
  const std::string_view heading = adds ? list.addHeading : list.changeHeading;
  std::optional<std::string> typed =
      askEntry(list.entryScreen, std::string(heading) + std::to_string(n));
  if (!typed) return false;
  // An empty text on an ignored screen keeps the old entry but still counts as a change, so the
  // list is shown again.
  if (typed->empty() && list.entryScreen.empty == EmptyEntry::ignored) return true;
  if (adds) {
    addEntry(entries, std::move(*typed));
  } else {
    setEntry(entries, n, std::move(*typed));
  }
  return true;
}

}  // namespace

ListEnd confirmList(const LetteredList& list, NumberedList entries, std::string* head) {
  for (;;) {
    draw(list, entries, head);
    const std::uint8_t key = readChoice(lastLetter(list, entries));
    if (key == 'Y') return ListEnd::accepted;
    if (key == kit::kEscape) {
      // Both branches empty every name; only without keepsCountOnEscape is the record's count also
      // reset to 0.
      if (list.keepsCountOnEscape) {
        emptySlots(entries);
      } else {
        clearList(entries);
      }
      return ListEnd::abandoned;
    }
    // Keys below firstLetter mean the head entry, and the rest map to entry numbers; with
    // firstLetter 'B', the key 'D' is entry 3.
    const bool changed = key < list.firstLetter
                             ? changeHead(*list.head, *head)
                             : changeEntry(list, entries, key - list.firstLetter + 1);
    // Escape on an entry's screen ends the whole confirmation, not just that one edit.
    if (!changed) return ListEnd::abandoned;
  }
}

}  // namespace party
