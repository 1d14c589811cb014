/*
 * Draws an options box from its row data and waits for one of its choice keys. readMenuChoice
 * draws the upper rows and title once, then loops on drawLowerAndReadChoice. That inner part draws
 * the sound label, the lower rows and the small signature, registers the spoken form from
 * spokenMenu, and reads keys. A sound choice flips state.session.soundOn and repeats only that
 * inner part.
 */
#include "kit/options_menu.hpp"

#include <algorithm>
#include <vector>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/signature.hpp"
#include "kit/spoken_text.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

// Three blanks part the columns of a row, as a reader parts them.
constexpr std::string_view kColumnGap = "   ";

// One readable item of the box: its key letter when it reads like "<X> ...", and what a reader
// says for it.
struct Choice {
  char key;  // 0 for a text that is no choice
  std::string said;
};

// Codes 176 to 223 count as frame cells and become blanks before the split.
bool isFrame(char ch) {
  auto glyph = static_cast<std::uint8_t>(ch);
  return glyph >= 176 && glyph <= 223;
}

// The row's columns, each with the box column it starts at.
void splitRow(const MenuRow& row, int boxColumn, std::vector<std::pair<int, std::string>>& out) {
  std::string text(row.text);
  std::replace_if(text.begin(), text.end(), isFrame, ' ');
  // Columns are split at runs of three blanks; single and double blanks stay inside a column.
  // Example: "<A> New Game   <B> Quit" at box column 10 gives (10, "<A> New Game") and (25, "<B>
  // Quit").
  for (std::size_t from = text.find_first_not_of(' '); from != std::string::npos;) {
    std::size_t to = std::min(text.find(kColumnGap, from), text.size());
    out.emplace_back(boxColumn + static_cast<int>(from), text.substr(from, to - from));
    from = text.find_first_not_of(' ', to);
  }
}

void addRows(const OptionsMenu& menu, std::span<const MenuRow> rows, std::string_view label,
             std::vector<Choice>& choices) {
  for (const MenuRow& row : rows) {
    std::vector<std::pair<int, std::string>> columns;
    splitRow(row, menu.boxColumn, columns);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      auto& [column, text] = columns[i];
      // The label joins the column on the label row that starts left of labelColumn and is either
      // the last one or followed by a column starting right of it. Trailing blanks are cut from
      // the label, so "ON " is said as "ON".
      bool labelled = row.row == menu.labelRow && column < menu.labelColumn &&
                      (i + 1 == columns.size() || columns[i + 1].first > menu.labelColumn);
      if (labelled) text += ' ' + std::string(label.substr(0, label.find_last_not_of(' ') + 1));
      // Keyed only when longer than three characters and shaped <X> at the start; any other text
      // gets key 0.
      bool keyed = text.size() > 3 && text[0] == '<' && text[2] == '>';
      choices.push_back({keyed ? text[1] : '\0', row.markup ? spokenMarkup(text) : text});
    }
  }
}

void drawRows(int column, std::span<const MenuRow> rows) {
  for (const MenuRow& r : rows) {
    setColour(colour::white);
    platform::gotoXY(column, r.row);
    if (r.markup) {
      printMarkup(r.text, 0);
    } else {
      platform::writeText(r.text);
    }
  }
}

// What the sound choice does next.
std::string_view soundLabel() {
  // Padded to three cells like OFF, so drawing it covers a previous OFF; OFF shows while the sound
  // is on.
  return state.session.soundOn ? "OFF" : "ON ";
}

void drawSoundLabel(const OptionsMenu& menu) {
  platform::gotoXY(menu.labelColumn, menu.labelRow);
  setColour(state.session.soundOn ? colour::lightRed : colour::lightGreen);
  platform::writeText(soundLabel());
  setColour(colour::white);
}

bool isChoice(const OptionsMenu& menu, std::uint8_t key) {
  return key != kExtended && menu.choices.find(static_cast<char>(key)) != std::string_view::npos;
}

// Said in place of the box; once it and its label are drawn.
void speakMenu(const OptionsMenu& menu, std::string_view soundLabel) {
  // Both row spans must be non-empty; the box's width is taken from the first upper row.
  int top = menu.upperRows.front().row;
  int bottom = menu.lowerRows.back().row;
  int right = menu.boxColumn + static_cast<int>(menu.upperRows.front().text.size()) - 1;
  platform::speakAs(menu.boxColumn, top, right, bottom, spokenMenu(menu, soundLabel));
}

// From the sound label down, then the wait for a choice.
std::uint8_t drawLowerAndReadChoice(const OptionsMenu& menu) {
  drawSoundLabel(menu);
  drawRows(menu.boxColumn, menu.lowerRows);
  speakMenu(menu, soundLabel());
  smallSignature();
  clickCue();
  flushKeys();
  for (;;) {
    std::uint8_t key = readUpcasedKey();
    if (isChoice(menu, key)) return key;
  }
}

}  // namespace

std::string spokenMenu(const OptionsMenu& menu, std::string_view soundLabel) {
  std::vector<Choice> choices;
  addRows(menu, menu.upperRows, soundLabel, choices);
  addRows(menu, menu.lowerRows, soundLabel, choices);
  // Keyed items move ahead in reading order and are then sorted by key; unkeyed items follow in
  // reading order.
  auto others =
      std::stable_partition(choices.begin(), choices.end(), [](const Choice& c) { return c.key; });
  std::stable_sort(choices.begin(), others,
                   [](const Choice& a, const Choice& b) { return a.key < b.key; });
  std::string text(menu.title);
  for (const Choice& choice : choices) text += '\n' + choice.said;
  return text;
}

std::uint8_t readMenuChoice(const OptionsMenu& menu, MenuDraw draw) {
  if (draw == MenuDraw::full) platform::clearScreen();
  drawRows(menu.boxColumn, menu.upperRows);
  setColour(colour::lightGreen);
  platform::gotoXY(menu.titleColumn, menu.titleRow);
  platform::writeText(menu.title);
  for (;;) {
    std::uint8_t key = drawLowerAndReadChoice(menu);
    if (key != menu.soundChoice) return key;
    state.session.soundOn = !state.session.soundOn;
  }
}

}  // namespace kit
