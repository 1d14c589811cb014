#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The options menu both programs are driven from: a box of rows, a title, the sound label and
// the wait for a choice. Each program gives its rows, texts and choices as data.
namespace kit {

// A row of the box, written from the box's left column in white.
struct MenuRow {
  int row;
  std::string_view text;  // CP437
  bool markup;            // printMarkup; otherwise plain text
};

struct OptionsMenu {
  int boxColumn;
  std::span<const MenuRow> upperRows;  // from the top down to the row of the sound label
  int titleColumn;                     // the title, light green, over the upper rows
  int titleRow;
  std::string_view title;
  int labelColumn;  // "OFF" or "ON ": what the sound choice does next
  int labelRow;
  std::span<const MenuRow> lowerRows;  // redrawn with the label when the sound is switched
  std::string_view choices;            // the codes accepted, letters upper case
  std::uint8_t soundChoice;            // switches the sound; the menu then goes on waiting
};

enum class MenuDraw {
  full,   // the screen cleared first
  plain,  // over whatever the screen holds
};

// What a screen reader says for the box in place of its cells, whose two columns read across the
// rows would mix the choices: the title, the choices in the order of their keys, each as
// "A, New Game" (the sound choice with its label), then the rest in reading order. A line an
// item, CP437.
std::string spokenMenu(const OptionsMenu& menu, std::string_view soundLabel);

// Draws the menu, the small signature below it, clicks, flushes and reads upper-cased codes
// until one of the choices; every other code is dropped without a sound. The sound choice is
// handled here: the sound switched, the menu redrawn from its label down, and the wait goes on.
// Returns the choice.
std::uint8_t readMenuChoice(const OptionsMenu& menu, MenuDraw draw);

}  // namespace kit
