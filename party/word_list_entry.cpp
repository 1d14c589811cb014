#include "party/word_list_entry.hpp"

#include <string>
#include <utility>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/markup.hpp"
#include "kit/prompts.hpp"
#include "party/edition.hpp"
#include "party/records.hpp"
#include "party/word_confirmation.hpp"
#include "party/word_field.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

void emptyWords() {
  for (std::string& word : records.mystery.words) word.clear();
  records.mystery.wordCount = 0;
}

// A new list wipes the last game's scores.
void beginWordList() {
  emptyWords();
  records.sheet = ScoreSheet{};
  records.scoresAvailable = false;
}

void drawEntryScreen() {
  kit::setColour(kit::colour::lightGreen);
  kit::centreRow(5, records.roster.giverName + " please enter up to \"12\" mystery words");
  platform::gotoXY(7, 12);
  kit::printMarkup("To enter less than 12 words press <ENTER> on an empty entry", 0);
  kit::showPrompts(kWordPrompts);
  kit::clickCue();
}

// The heading of word j, centred on row 9; each covers the one before.
void drawHeading(int word) {
  const std::string number = std::to_string(word);
  kit::setColour(kit::colour::lightGreen);
  platform::gotoXY(40 - (static_cast<int>(number.size()) + 20) / 2, 9);
  kit::printMarkup("Enter Word Number <" + number + ">", 0);
}

// The number of words typed, 0 to 12; an empty entry or Escape ends the list.
int enterWords() {
  for (int word = 1; word <= kMaxWords; ++word) {
    drawHeading(word);
    kit::FieldResult typed = editWordField();
    if (typed.text.empty()) return word - 1;
    records.mystery.words[static_cast<std::size_t>(word - 1)] = std::move(typed.text);
  }
  return kMaxWords;
}

}  // namespace

bool enterMysteryWords() {
  platform::clearScreen();
  kit::setColour(kit::colour::white);
  beginWordList();
  drawEntryScreen();
  const int count = enterWords();
  if (count == 0) {
    emptyWords();
    kit::setColour(kit::colour::white);
    return false;
  }
  records.mystery.wordCount = count;
  return confirmWords();
}

}  // namespace party
