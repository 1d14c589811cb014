#include "party/word_list_entry.hpp"

#include <string>
#include <utility>

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/markup.hpp"
#include "kit/prompts.hpp"
#include "party/edition.hpp"
#include "party/word_confirmation.hpp"
#include "party/word_field.hpp"
#include "platform/pc.hpp"

namespace party {

namespace {

void drawEntryScreen(std::string_view giverName) {
  kit::setColour(kit::colour::lightGreen);
  kit::centreRow(5, std::string(giverName) + " please enter up to \"12\" mystery words");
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

// The number of words typed, 0 to 12; an empty entry or Escape ends the list. The list counts
// them once they are all typed.
int enterWords(MysteryWords& mystery) {
  for (int word = 1; word <= kMaxWords; ++word) {
    drawHeading(word);
    kit::FieldResult typed = editWordField();
    if (typed.text.empty()) return word - 1;
    setEntry(wordsOf(mystery), word, std::move(typed.text));
  }
  return kMaxWords;
}

ListEnd wordListScreens(std::string_view giverName, MysteryWords& mystery) {
  drawEntryScreen(giverName);
  mystery.wordCount = enterWords(mystery);
  if (mystery.wordCount == 0) return ListEnd::abandoned;
  return confirmWords(mystery);
}

}  // namespace

ListEnd enterMysteryWords(std::string_view giverName, MysteryWords& mystery, ScoreSheet& sheet) {
  platform::clearScreen();
  kit::setColour(kit::colour::white);
  clearList(wordsOf(mystery));
  sheet = ScoreSheet{};
  const ListEnd end = wordListScreens(giverName, mystery);
  kit::hideCursor();
  kit::setColour(kit::colour::white);
  return end;
}

}  // namespace party
