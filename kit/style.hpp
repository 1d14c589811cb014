#pragma once
#include <span>
#include <string_view>

namespace kit {

struct Tone {
  int hz;
  int ms;
};

// A sound cue: its tones, whether the speaker stops after each tone or once at the end, and the
// silent pause that stands in for it when sound is off.
struct Cue {
  std::span<const Tone> tones;
  bool stopAfterEach;
  int silentMs;
};

struct HelpPages;

enum class RowClear {
  blanks79,    // 79 blanks from column 1; column 80 keeps what it held
  toEndOfRow,  // the whole row, the cursor left at column 1
};

// A centred text of the title box: its colour and row.
struct TitleLine {
  int colour;
  int row;
  std::string_view text;  // empty: no such line
};

struct TitleBoxStyle {
  bool frameByCentreRow;  // each frame row cleared and centred; else written at column 21
  int topRow;             // the side lines fill the rows between top and bottom
  int bottomRow;
  TitleLine title;
  TitleLine subtitle;
  int versionRow;
  int dateRow;
};

// Everything the two programs do differently in the kit; each program has its own, handed to the
// kit once at start-up.
struct KitStyle {
  std::string_view name;  // the product title the farewell types
  int farewellColumn;     // where it types it on row 6
  int typewriteMs;        // pause after each typed character
  bool ticks;             // tickCue after typed characters and at the signature's steps
  Cue buzz;
  RowClear rowClear;
  TitleBoxStyle titleBox;
  const HelpPages* helpPages;
};

}  // namespace kit
