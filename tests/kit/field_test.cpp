/*
 * Tests the gallowsfest name field drawn by kit::editField on row 9: how it opens, how keys change
 * the text, and how Enter and Escape end it. The NameField fixture queues a key script, then runs
 * the field on the headless PC. It keeps both the text the field edits and the end it reports. A
 * run returns -1 when the field is left waiting for a key and 0 once it has returned. Each check
 * then reads screen cells, the cursor, the click and buzz tones, or the session's last key.
 */
#include "kit/field.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/colours.hpp"
#include "kit/keys.hpp"
#include "kit/state.hpp"
#include "kit_fixture.hpp"
#include "party/edition.hpp"
#include "platform/pc.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/tone_count.hpp"

namespace {

using platform::headless::HeadlessPc;

// Every screen check in this file reads this row.
constexpr int kRow = 9;
// Exactly fills the field: the text takes columns 28 to 51 and the closing bracket stays at 52.
const std::string kAlphabet24 = "ABCDEFGHIJKLMNOPQRSTUVWX";

struct NameField : KitFixture {
  // Starts gallowsfest's kit with sound and colour on, so tones and foreground colours can be
  // checked.
  NameField() : KitFixture(party::kEdition.kit) {}

  // Runs the field until it ends or the script runs out; -1 when it waits for a key.
  int edit(const KeyScript& script) {
    // The keys are queued before the run, so the field meets them at its waits.
    typeKeys(pc, script);
    // editField edits text in place; its end kind is kept in end so a test can check it after run
    // returns 0.
    return pc.run([this] { end = kit::editField(party::kNameField, text); });
  }

  int foreground(int column) const { return platform::foregroundOf(pc.attrAt(column, kRow)); }

  // Leftover text, so the opening test can show that the field empties what it is given.
  std::string text = "left from before";
  // Only meaningful after a run that returned 0.
  kit::FieldEnd end{};
};

TEST(NameFieldOpening, DrawsPromptsAndBracketsClicksAndShowsTheCursor) {
  NameField f;
  // With no keys the field draws itself and waits, so run reports -1.
  EXPECT_EQ(f.edit({}), -1);
  // Twenty-six cells from column 27: the opening bracket, 24 blanks, and the closing bracket at
  // 52.
  EXPECT_EQ(f.pc.text(27, kRow, 26), "[                        ]");
  EXPECT_EQ(f.foreground(27), kit::colour::yellow);
  EXPECT_EQ(f.foreground(52), kit::colour::yellow);
  EXPECT_EQ(f.pc.text(15, 12, 50), "Press <RETURN> when finished, <BACKSPACE> to erase");
  EXPECT_EQ(f.pc.text(29, 14, 21), "Press <ESC> for Menu!");
  EXPECT_EQ(f.text, "");
  // A single click as the field opens.
  EXPECT_EQ(countTones(f.pc, kClickHz), 1);
  const platform::Frame& frame = platform::pc.screen;
  EXPECT_EQ(platform::lookOf(frame.cursor), platform::CursorLook::underline);
  // The cursor waits in the first character cell, just inside the opening bracket.
  EXPECT_EQ(frame.cursorColumn, 28);
  EXPECT_EQ(frame.cursorRow, kRow);
}

// Keys typed at clock 0 arrive before the field is drawn and are dropped; if 'X' and Enter were
// kept, the field would end with "X" before "Ann" was typed.
TEST(NameFieldOpening, DiscardsKeysTypedBeforeItAppeared) {
  NameField f;
  f.pc.typeAt(0, 'X');
  f.pc.typeAt(0, kit::kEnter);
  EXPECT_EQ(f.edit(keys("Ann\r")), 0);
  EXPECT_EQ(f.text, "Ann");
}

// The field while it waits for the next key.
struct EditCase {
  const char* what;
  KeyScript keys;
  std::string text;
  std::string field;  // columns 28 to 52, the closing bracket included
  int cursorColumn;
  int clicks;  // the opening click included
  int buzzes;
};

// Each case starts a fresh field. Clicks count the opening click, each accepted character and each
// backspace that leaves text. For "a 25th is clicked and dropped", 1 + 24 + 2 = 27 clicks, while
// the text stays at 24 letters. A backspace that empties the field, or meets an empty one, buzzes
// instead of clicking. Arrow keys and the second code of an extended key buzz and change nothing.
// A tab is stored and shown as a ring.
TEST(NameFieldEditing, Rules) {
  // One-key scripts, appended after typed text.
  const KeyScript backspace{kit::kBackspace};
  const KeyScript left{kLeftArrowKey};
  const EditCase cases[] = {
      {"typed", keys("Ann"), "Ann", "Ann                     ]", 31, 4, 0},
      {"24 characters fill it", keys(kAlphabet24), kAlphabet24, kAlphabet24 + "]", 52, 25, 0},
      {"a 25th is clicked and dropped", keys(kAlphabet24 + "YZ"), kAlphabet24, kAlphabet24 + "]",
       52, 27, 0},
      {"backspace on the full field", keys(kAlphabet24 + "Y") + backspace,
       kAlphabet24.substr(0, 23), kAlphabet24.substr(0, 23) + " ]", 51, 27, 0},
      {"backspace on an empty field", backspace, "", "                        ]", 28, 1, 1},
      {"backspace leaving text clicks", keys("Ann") + backspace, "An", "An                      ]",
       30, 5, 0},
      {"backspace emptying buzzes", keys("A") + backspace, "", "                        ]", 28, 2,
       1},
      {"an arrow key", keys("An") + left, "An", "An                      ]", 30, 3, 1},
      {"an arrow key on the full field", keys(kAlphabet24) + left, kAlphabet24, kAlphabet24 + "]",
       52, 25, 1},
      {"an extended key's second code is no key", keys("A") + KeyScript{-kit::kEscape} + keys("B"),
       "AB", "AB                      ]", 30, 3, 1},
      {"control codes are kept", keys("A\tB"), "A\tB", "A○B                     ]", 31, 4, 0},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    NameField f;
    // Every case leaves the field waiting.
    EXPECT_EQ(f.edit(c.keys), -1);
    EXPECT_EQ(f.text, c.text);
    // Twenty-five cells, so the closing bracket is checked in each case.
    EXPECT_EQ(f.pc.text(28, kRow, 25), c.field);
    // The bracket stays yellow even after a 25th key has been drawn over it.
    EXPECT_EQ(f.foreground(52), kit::colour::yellow);
    EXPECT_EQ(platform::pc.screen.cursorColumn, c.cursorColumn);
    EXPECT_EQ(countTones(f.pc, kClickHz), c.clicks);
    EXPECT_EQ(countTones(f.pc, kPartyBuzzHz), c.buzzes);
  }
}

// After an extended key the session's last key reads as the character '0' while the field waits.
TEST(NameFieldEditing, AnExtendedKeyLeavesZeroInLastKeyUntilTheNextKey) {
  NameField f;
  EXPECT_EQ(f.edit(keys("A") + KeyScript{kLeftArrowKey}), -1);
  EXPECT_EQ(kit::state.session.lastKey, '0');
}

// What the screen showed at column 52 at each present, from the first key on.
std::vector<char> closingColumnAtPresents(NameField& f, const KeyScript& script) {
  std::vector<char> shown;
  f.pc.onPresent([&shown](const platform::Frame& frame) {
    shown.push_back(static_cast<char>(frame.at(52, kRow).glyph));
  });
  f.edit(script);
  return shown;
}

// On a full field, a 25th key or an arrow key appears at column 52 over the bracket. The bracket
// comes back only at the next pass through the wait.
TEST(NameFieldEditing, KeysOnTheFullFieldShowOnTheBracketUntilTheNextPass) {
  NameField f;
  std::vector<char> shown = closingColumnAtPresents(f, keys(kAlphabet24 + "Z"));
  // ... the 24th character's click, the wait, the 25th's click over the bracket, the wait.
  ASSERT_GE(shown.size(), 3u);
  // The present before the last shows the dropped 'Z' where the bracket belongs.
  EXPECT_EQ(shown[shown.size() - 2], 'Z');
  EXPECT_EQ(shown.back(), ']');

  // A fresh fixture, so its tones and presents start empty.
  NameField g;
  shown = closingColumnAtPresents(g, keys(kAlphabet24) + KeyScript{kLeftArrowKey});
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[shown.size() - 2], ' ');  // the buzz plays with the bracket missing
  EXPECT_EQ(shown.back(), ']');
}

// How the field ends.
struct EndCase {
  const char* what;
  KeyScript keys;
  kit::FieldEnd end;
  std::string text;
  // The code of the key that ended the field: 13 for Enter, 27 for Escape.
  int lastKey;
};

// Enter keeps whatever text is there, even text trimmed to 24 letters; Escape always empties it.
// Both end with the cursor hidden and the text colour white.
TEST(NameFieldEnding, EnterKeepsTheTextAndEscapeEmptiesIt) {
  const EndCase cases[] = {
      {"Enter on an empty field", keys("\r"), kit::FieldEnd::enter, "", 13},
      {"Enter after typing", keys("Bob\r"), kit::FieldEnd::enter, "Bob", 13},
      {"Enter on the full field", keys(kAlphabet24 + "YZ\r"), kit::FieldEnd::enter, kAlphabet24,
       13},
      {"Escape at once", {kit::kEscape}, kit::FieldEnd::escape, "", 27},
      {"Escape after typing", keys("Bob") + KeyScript{kit::kEscape}, kit::FieldEnd::escape, "", 27},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    NameField f;
    // Zero: the field returned.
    EXPECT_EQ(f.edit(c.keys), 0);
    EXPECT_EQ(f.end, c.end);
    EXPECT_EQ(f.text, c.text);
    EXPECT_EQ(kit::state.session.lastKey, c.lastKey);
    EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
    EXPECT_EQ(platform::foregroundOf(platform::textAttr()), kit::colour::white);
  }
}

// The overload that takes no text returns its text and its end together in one record.
TEST(NameFieldEnding, TheResultRecordCarriesTextAndEnd) {
  NameField f;
  // Keys are queued by hand here, because the fixture's edit calls the other overload.
  typeKeys(f.pc, keys("Dee\r"));
  kit::FieldResult result;
  EXPECT_EQ(f.pc.run([&result] { result = kit::editField(party::kNameField); }), 0);
  EXPECT_EQ(result.text, "Dee");
  EXPECT_EQ(result.end, kit::FieldEnd::enter);
}

}  // namespace
