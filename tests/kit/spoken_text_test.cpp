/*
 * Tests how markup is turned into text for a screen reader. spokenMarkup drops the brackets around
 * keys, says a key before the word it starts, and turns ranges into "A to I". spokenLetterSpaced
 * reads a heading spelled out letter by letter as one capitalised word, and gives an empty string
 * for anything else. The last test shows a printed prompt being read in its spoken form until its
 * cells are overwritten.
 */
#include "kit/spoken_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kids/edition.hpp"
#include "kit/markup.hpp"
#include "kit_fixture.hpp"
#include "platform/announcer.hpp"
#include "platform/pc.hpp"

namespace {

struct Case {
  std::string text;
  std::string said;
};

TEST(SpokenText, KeysAreSaidAsAPersonSaysThemWithoutBrackets) {
  const Case cases[] = {
      {"Press Choice  <W>ord - - <M>enu", "Press Choice: W, Word. M, Menu"},
      {"<A> New/First Game", "A, New/First Game"},
      {"Press <ANY KEY> for Top Ten", "Press ANY KEY for Top Ten"},
      {"Press Choice <A-I>", "Press Choice A to I"},
      {"Press Choice  <1-6>", "Press Choice 1 to 6"},
      {" To reach the Nooselet Options Menu, press <M> at the regular",
       "To reach the Nooselet Options Menu, press M at the regular"},
      {"Enter Word Number <12>", "Enter Word Number 12"},
      {"Press <Y> To Confirm Deletion of ", "Press Y To Confirm Deletion of"},
      {"a < b, no key", "a < b, no key"},
  };
  // Pure string conversion; no screen is involved.
  for (const Case& c : cases) EXPECT_EQ(kit::spokenMarkup(c.text), c.said) << c.text;
}

TEST(SpokenText, AHeadingSpacedOutLetterByLetterIsSaidAsItsWord) {
  const Case cases[] = {
      {"I N S T R U C T I O N S", "Instructions"},
      {"  Q U I L L B R O O K W E L L  ", "Quillbrookwell"},
      {"From The Author", ""},
      {"A B 1", ""},
      {"I", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::spokenLetterSpaced(c.text), c.said) << c.text;
}

// The prompt keeps its look; only a reader hears the keys said, while the cells stay.
TEST(SpokenText, APromptWithKeysIsReadByItsSpokenFormUntilItsCellsChange) {
  KitFixture f(kids::kEdition.kit);
  platform::gotoXY(10, 24);
  kit::printMarkup("Press Choice  <W>ord - - <M>enu", 0);
  EXPECT_EQ(f.pc.text(10, 24, 31), "Press Choice  <W>ord - - <M>enu");
  EXPECT_EQ(platform::screenText(platform::pc.screen), "Press Choice: W, Word. M, Menu");
  // Writing "Pick" over the first four cells changes them, so reading then follows the cells,
  // where the 's' of "Press" remains.
  platform::gotoXY(10, 24);
  platform::writeText("Pick");
  EXPECT_EQ(platform::screenText(platform::pc.screen), "Picks Choice <W>ord - - <M>enu");
}

}  // namespace
