/*
 * Shows the player-count screen and turns its two-character field into a number. askPlayerCount
 * flushes the keys itself, which is why kCountField neither clicks nor flushes on opening. The
 * count is not range-checked here; the caller compares it with its limits.
 */
#include "party/player_count.hpp"
#include "party/edition.hpp"

#include <algorithm>

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "kit/field.hpp"
#include "kit/keys.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

// Two characters at column 38 of row 9, taken as typed; the screen has flushed the keys already.
constexpr kit::Field kCountField{.column = 38,
                                 .row = 9,
                                 .width = 2,
                                 .blanks = 2,
                                 .prompts = kFieldPrompts,
                                 .clicksOnOpening = false,
                                 .flushesOnOpening = false,
                                 .hidesCursorAtEnd = true,
                                 .echoCue = kit::FieldCue::click,
                                 .refusedKey = '0',
                                 .letters = {}};

// Far above any count accepted; keeps a long run of digits from overflowing.
constexpr int kCountCap = 1000;

bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

// Leading blanks are skipped, then an optional sign is read, then only digits up to the end. For
// example, " 7" gives 7 and "-3" gives -3, while "7a", "7 " and "+" all give 0.
int countFromText(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  int sign = 1;
  if (text[at] == '+' || text[at] == '-') {
    if (text[at] == '-') sign = -1;
    ++at;
  }
  // A sign with nothing after it gives 0, not a count.
  if (at == text.size()) return 0;
  int value = 0;
  for (; at < text.size(); ++at) {
    if (!isDigit(text[at])) return 0;
    // Clamping at each step keeps value at most 1000, so value * 10 + 9 stays far from int
    // overflow; "99999" yields 1000.
    value = std::min(value * 10 + (text[at] - '0'), kCountCap);
  }
  return sign * value;
}

std::optional<int> askPlayerCount() {
  platform::clearScreen();
  kit::flushKeys();
  // The cursor shape comes from the setup state, since the field hides the cursor when it ends.
  kit::setCursorShape(kit::state.setup.cursorShape);
  kit::setColour(kit::colour::white);
  kit::setColour(kit::colour::lightGreen);
  kit::centreRow(6, "Enter total number of players excluding person who enters mystery word");
  kit::FieldResult count = kit::editField(kCountField);
  // Only Escape yields nullopt; any other ending parses the text, which may come out 0 or
  // negative.
  if (count.end == kit::FieldEnd::escape) return std::nullopt;
  return countFromText(count.text);
}

}  // namespace party
