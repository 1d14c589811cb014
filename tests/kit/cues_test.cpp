/*
 * Tests the kit's sound cues, its typewriter and its keyboard helpers. KitFixture sets up a
 * headless machine with an edition's kit style and a sound switch. Each cue's tones are checked
 * with sound on, and its clock length with sound both on and off. The party buzz and the slide
 * take a different length when sound is off (500 against 600 and 225), while the other cues keep
 * their length. Further tests cover typewriter pace for each edition, clearing and waiting on
 * keys, upper-casing, and a buzz made before any edition is chosen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kit/cues.hpp"
#include "kit/keys.hpp"
#include "kit/typewriter.hpp"
#include "kit_fixture.hpp"
#include "party/edition.hpp"
#include "platform/pc.hpp"

using platform::headless::Tone;

namespace {

// Nine steps with pitch falling from 500 by 50 each time, down to 100. Each step is silenced 25
// units after it starts, so the slide ends at 225.
std::vector<Tone> slideTones() {
  std::vector<Tone> tones;
  for (int i = 0; i < 9; ++i) {
    tones.push_back({25.0 * i, 500 - 50 * i});
    tones.push_back({25.0 * i + 25, 0});
  }
  return tones;
}

}  // namespace

TEST(Cues, TonesAndLengthsWithAndWithoutSound) {
  struct Case {
    std::string name;
    const kit::KitStyle* style;
    std::function<void()> cue;
    std::vector<Tone> tones;  // with sound
    double lengthOn;
    double lengthOff;
  };
  // Each Tone pairs a time on the clock with a pitch, and 0 ends the sound; the last tone's time
  // equals lengthOn.
  const Case cases[] = {
      {"click", &kids::kEdition.kit, kit::clickCue, {{0, 1000}, {1, 0}}, 1, 1},
      {"party buzz", &party::kEdition.kit, kit::buzzCue, {{0, 100}, {200, 50}, {600, 0}}, 600, 500},
      {"kids buzz", &kids::kEdition.kit, kit::buzzCue, {{0, 50}, {100, 0}}, 100, 100},
      {"slide", &party::kEdition.kit, kit::slideCue, slideTones(), 225, 500},
      {"tick", &kids::kEdition.kit, kit::tickCue, {{0, 1800}, {3, 1600}, {6, 1000}, {9, 0}}, 9, 9},
  };
  for (const Case& c : cases) {
    for (bool soundOn : {true, false}) {
      KitFixture f(*c.style, soundOn);
      c.cue();
      EXPECT_EQ(f.pc.clock(), soundOn ? c.lengthOn : c.lengthOff) << c.name << " " << soundOn;
      EXPECT_EQ(f.pc.tones(), soundOn ? c.tones : std::vector<Tone>{}) << c.name;
    }
  }
}

TEST(Typewriter, TheFarewellLineTakesEachProgramsPace) {
  const std::string line = "I hope you have enjoyed the program";
  struct Case {
    const kit::KitStyle* style;
    bool soundOn;
    double length;
    std::size_t toneEvents;
  };
  // The line has 35 characters, 29 of them letters. Party takes 35 × 180 = 6300. Kids takes 35 ×
  // 125 + 29 ticks × 9 = 4636, with four tone entries for each letter's tick when sound is on.
  const Case cases[] = {{&party::kEdition.kit, true, 6300, 0},
                        {&party::kEdition.kit, false, 6300, 0},
                        {&kids::kEdition.kit, true, 4636, 29 * 4},
                        {&kids::kEdition.kit, false, 4636, 0}};
  for (const Case& c : cases) {
    KitFixture f(*c.style, c.soundOn);
    platform::gotoXY(23, 9);
    kit::typewrite(line);
    EXPECT_EQ(f.pc.clock(), c.length);
    EXPECT_EQ(f.pc.tones().size(), c.toneEvents);
    EXPECT_EQ(f.pc.text(23, 9, 35), line);
    // Column 23 plus 35 characters leaves the cursor at 58.
    EXPECT_EQ(platform::whereX(), 58);
  }
}

TEST(Typewriter, EmptyTextWritesAndWaitsNothing) {
  KitFixture f(kids::kEdition.kit);
  kit::typewrite("");
  EXPECT_EQ(f.pc.clock(), 0);
  // Nothing was written, so the cursor stays at column 1.
  EXPECT_EQ(platform::whereX(), 1);
}

TEST(Keys, FlushDiscardsTypedKeysAndWaitTakesOnlyEnterOrEscape) {
  KitFixture f(kids::kEdition.kit);
  // A key waiting before the flush is thrown away, and lastKey is cleared whether or not a key was
  // waiting.
  f.pc.typeAt(0, 13);
  kit::state.session.lastKey = 'q';
  kit::flushKeys();
  EXPECT_EQ(kit::state.session.lastKey, 0);
  EXPECT_FALSE(platform::keyPressed());
  kit::state.session.lastKey = 'q';
  kit::flushKeys();  // nothing waiting: lastKey still becomes 0
  EXPECT_EQ(kit::state.session.lastKey, 0);

  f.pc.typeAt(0, 27);  // typed before the wait: discarded
  // While waiting, the letters and the extended Up key are used up and ignored. Enter ends the
  // wait, and the 'z' after it stays queued.
  f.pc.type("ab");
  f.pc.typeExtended(72);
  f.pc.typeCode(13);
  f.pc.typeCode('z');
  kit::waitEnterOrEscape();
  EXPECT_EQ(kit::state.session.lastKey, 13);
  EXPECT_EQ(platform::readKey(), 'z');
}

TEST(Keys, UpcaseTextChangesOnlyPlainSmallLetters) {
  struct Case {
    std::string in, out;
  };
  // Byte 0x82 is not a plain small letter, so it passes through unchanged.
  const Case cases[] = {{"a small text", "A SMALL TEXT"}, {"Ab1\x82", "AB1\x82"}, {"", ""}};
  for (Case c : cases) {
    kit::upcaseText(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(Cues, AProgramThatChoseNoEditionStopsAtItsFirstOwnSound) {
  platform::headless::HeadlessPc pc;
  // A default KitState has no edition style, so the buzz throws before any tone sounds.
  kit::state = kit::KitState{};
  kit::state.session.soundOn = true;
  EXPECT_THROW(kit::buzzCue(), std::logic_error);
  EXPECT_TRUE(pc.tones().empty());
}
