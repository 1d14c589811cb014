#include "party/word_confirmation.hpp"

#include <string>
#include <utility>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/markup.hpp"
#include "kit/prompts.hpp"
#include "party/coloured_text.hpp"
#include "party/edition.hpp"
#include "party/list_choice.hpp"
#include "party/records.hpp"
#include "party/word_field.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

constexpr char kFirstLetter = 'A';
constexpr char kLastLetter = 'A' + kMaxWords - 1;  // L, word 12

void drawWords() {
  platform::clearScreen();
  kit::setColour(kit::colour::lightGreen);
  kit::centreRow(2, "Words Entered");
  const MysteryWords& mystery = records.mystery;
  for (int word = 1; word <= mystery.wordCount; ++word) {
    platform::gotoXY(26, 3 + word);
    writeLettered(static_cast<char>(kFirstLetter + word - 1),
                  mystery.words[static_cast<std::size_t>(word - 1)]);
  }
  kit::setColour(kit::colour::lightCyan);
  kit::centreRow(mystery.wordCount + 5, "Is this correct?");
  platform::gotoXY(15, mystery.wordCount + 7);
  kit::printMarkup("Press <Y>es or Letter of Word to be changed <A to L>", 0);
  kit::clickCue();
}

// Re-enters word n, or adds one when n is past the last word; an empty entry changes nothing.
kit::FieldEnd changeWord(int n) {
  MysteryWords& mystery = records.mystery;
  platform::clearScreen();
  kit::setColour(kit::colour::lightGreen);
  const bool adds = n > mystery.wordCount;
  if (adds) {
    n = mystery.wordCount + 1;
    kit::centreRow(9, "Enter New Word Number " + std::to_string(n));
  } else {
    kit::centreRow(9, "Re-enter Word Number " + std::to_string(n));
  }
  kit::showPrompts(kWordPrompts);
  kit::FieldResult word = editWordField();
  if (word.end == kit::FieldEnd::escape || word.text.empty()) return word.end;
  mystery.words[static_cast<std::size_t>(n - 1)] = std::move(word.text);
  if (adds) mystery.wordCount = n;
  return word.end;
}

}  // namespace

bool confirmWords() {
  for (;;) {
    drawWords();
    const std::uint8_t key = readListChoice(kLastLetter);
    if (key == 'Y') break;
    if (key == kit::kEscape) {
      for (std::string& word : records.mystery.words) word.clear();
      records.mystery.wordCount = 0;
      kit::setColour(kit::colour::white);
      return false;
    }
    if (changeWord(key - kFirstLetter + 1) == kit::FieldEnd::escape) {
      kit::setColour(kit::colour::white);
      return false;
    }
  }
  kit::setColour(kit::colour::white);
  return true;
}

}  // namespace party
