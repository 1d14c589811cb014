#pragma once

// The play screen below the driver's header on row 2: labels, the word's marks and letters,
// and the misses column.
namespace play {

struct GallowsBoard {
  static constexpr int headingColumn = 60;  // "Letters", "not", "used!" on rows 4 to 6
  static constexpr int headingRow = 4;
  static constexpr int missColumn = 69;  // the n-th miss of the word on row 3 + n
  static constexpr int firstMissRow = 4;
  static constexpr int remarkColumn = 7;
  static constexpr int remarkRow = 8;
  static constexpr int baseRow = 17;
  static constexpr int messageRow = 18;  // "Correct, " or "You are hung, " and the name
  static constexpr int lettersRow = 20;
  static constexpr int marksRow = 21;
  static constexpr int alreadyUsedRow = 23;

  // Letter i (1-based) of a word of the given length, on every second column around column 40.
  static constexpr int letterColumn(int length, int i) { return 39 - length + 2 * i; }
  // The "?" marker, two columns right of the last letter.
  static constexpr int markerColumn(int length) { return length + 41; }
};

// On a screen cleared below row 2: draws the marks, the misses heading and the "?" marker.
void drawBoard(int length);
// Writes letter i of the word in the current colour.
void showLetter(int length, int i, char letter);
// A blank over the "?" marker once the word has ended.
void hideMarker(int length);
// A wrong letter in yellow on the given row of the misses column.
void listMiss(char letter, int row);

}  // namespace play
