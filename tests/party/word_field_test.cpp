/*
 * Tests the one-line word field that party::editWordField draws and edits. Each test builds a
 * WordField fixture, feeds a key script through EntryFixture::run, and then checks four things:
 * the headless screen, the cursor, the clicks and buzzes (counted by their tone frequency), and
 * the FieldResult the edit left behind. The tests expect run to give -1 when the script ran out
 * with the field still waiting for a key, and 0 when the edit returned.
 */
#include "party/word_field.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/colours.hpp"
#include "kit/keys.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"
#include "tests/party/entry_fixture.hpp"
#include "tests/support/tone_count.hpp"

namespace {

// The row the field is drawn on, between its brackets at columns 27 and 52.
constexpr int kRow = 11;
// Exactly as many letters as the field holds: columns 28 to 51.
const std::string kLetters24 = "ABCDEFGHIJKLMNOPQRSTUVWX";

struct WordField : EntryFixture {
  // The lambda stores the edit's result in the fixture, so a test can read it after run comes
  // back.
  int edit(const KeyScript& script) {
    return run(script, [this] { result = party::editWordField(); });
  }
  // Starts as "unset"/escape, so a test can tell a result the edit never wrote.
  kit::FieldResult result{"unset", kit::FieldEnd::escape};
};

TEST(WordField, OpensOnRowElevenWithItsClick) {
  WordField f;
  EXPECT_EQ(f.edit({}), -1);
  // 26 cells from column 27: the two brackets with 24 blanks between them.
  EXPECT_EQ(f.pc.text(27, kRow, 26), "[                        ]");
  EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(52, kRow)), kit::colour::yellow);
  EXPECT_EQ(countTones(f.pc, kClickHz), 1);
  EXPECT_EQ(platform::pc.screen.cursorColumn, 28);
  EXPECT_EQ(platform::pc.screen.cursorRow, kRow);
}

// The field while it waits for the next key.
struct WordCase {
  const char* what;
  KeyScript keys;
  std::string field;  // columns 28 to 52
  int cursorColumn;
  int clicks;  // the opening click included
  int buzzes;
};

TEST(WordField, TakesLettersAndHyphensInUpperCaseAndRefusesTheRest) {
  const WordCase cases[] = {
      {"lower case is upper-cased", keys("ice-cream"), "ICE-CREAM               ]", 37, 10, 0},
      {"a blank, an apostrophe and a digit buzz", keys("A '7B"), "AB                      ]", 30, 3,
       3},
      {"accented and control characters buzz", keys("\x82\t"), "                        ]", 28, 1,
       2},
      {"24 letters fill it, a 25th is clicked and dropped", keys(kLetters24 + "y"),
       kLetters24 + "]", 52, 26, 0},
      {"a refused character on the full field", keys(kLetters24 + "1"), kLetters24 + "]", 52, 25,
       1},
      {"backspace rules as in every field",
       keys("ab") + KeyScript{kit::kBackspace, kit::kBackspace, kit::kBackspace},
       "                        ]", 28, 4, 2},
      {"an arrow key", keys("a") + KeyScript{kLeftArrowKey}, "A                       ]", 29, 2, 1},
  };
  // A fresh fixture for each case, so no keys, screen or tone count carry over. Worked case:
  // "ice-cream" is nine accepted keys, so 1 opening click + 9 = 10 clicks, and the cursor ends at
  // 28 + 9 = 37. With "A '7B", only A and B are taken, giving 3 clicks, 3 buzzes and cursor 30.
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.what);
    WordField f;
    EXPECT_EQ(f.edit(c.keys), -1);
    // 25 cells, so the closing bracket is checked as never overwritten, even by a 25th letter.
    EXPECT_EQ(f.pc.text(28, kRow, 25), c.field);
    EXPECT_EQ(platform::foregroundOf(f.pc.attrAt(52, kRow)), kit::colour::yellow);
    EXPECT_EQ(platform::pc.screen.cursorColumn, c.cursorColumn);
    EXPECT_EQ(countTones(f.pc, kClickHz), c.clicks);
    EXPECT_EQ(countTones(f.pc, kPartyBuzzHz), c.buzzes);
  }
}

TEST(WordField, ARefusedCharacterLeavesZeroInLastKey) {
  WordField f;
  // The blank after "a" is refused.
  EXPECT_EQ(f.edit(keys("a ")), -1);
  EXPECT_EQ(kit::state.session.lastKey, '0');
}

TEST(WordField, EndsWithTheWordOrEmptyAfterEscape) {
  WordField f;
  // The digit is refused and dropped, so the word closes up to GNU-X. Enter ends the field and
  // hides the cursor.
  EXPECT_EQ(f.edit(keys("gnu-3x\r")), 0);
  EXPECT_EQ(f.result.text, "GNU-X");
  EXPECT_EQ(f.result.end, kit::FieldEnd::enter);
  EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);

  WordField g;
  // Escape discards what was typed: the text is empty even though GNU was entered.
  EXPECT_EQ(g.edit(keys("gnu") + KeyScript{kit::kEscape}), 0);
  EXPECT_EQ(g.result.text, "");
  EXPECT_EQ(g.result.end, kit::FieldEnd::escape);
}

}  // namespace
