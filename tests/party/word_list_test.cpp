/*
 * Tests party::enterMysteryWords, which asks the giver for up to twelve words and then shows them
 * on a confirmation screen. The WordList fixture seeds a roster, types a key string through
 * EntryFixture::run, and records whether the call ended with ListEnd::accepted. Entry goes on
 * until one of three ends: an empty entry, Escape after the first word, or the twelfth word. On
 * the confirmation screen, Y accepts, a letter re-enters a word or adds one, and Escape abandons.
 * Beginning a list clears the stored words and the last game's score sheet, but not the roster.
 */
#include "party/word_list_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/colours.hpp"
#include "kit/keys.hpp"
#include "party/records.hpp"
#include "platform/pc.hpp"
#include "tests/party/entry_fixture.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/tone_count.hpp"

namespace {

// The Escape key as a one-character string, so it can be joined into typed key strings.
const std::string kEscape(1, static_cast<char>(kit::kEscape));

struct WordList : EntryFixture {
  // The giver's name appears in the entry heading. The player names let the wipe test check that
  // the roster survives.
  WordList() {
    records.roster.giverName = "Gina";
    records.roster.playerCount = 2;
    records.roster.playerNames = {"Ann", "Bob"};
  }
  int enter(const std::string& typed) {
    return run(keys(typed), [this] {
      accepted = party::enterMysteryWords(records.roster.giverName, records.mystery,
                                          records.sheet) == party::ListEnd::accepted;
    });
  }
  // Only the first five slots, which is enough for every case here with at most four words.
  std::vector<std::string> words() const {
    const auto& slots = records.mystery.words;
    return {slots.begin(), slots.begin() + 5};
  }
  bool accepted = false;
};

// Three words typed, the confirmation screen waiting.
const std::string kThree = "cat\rdog\remu\r\r";

TEST(WordList, EntryScreen) {
  WordList s;
  // After "cat\r" the screen already asks for word 2, and the word is stored upper-cased in slot
  // 0.
  EXPECT_EQ(s.enter("cat\r"), -1);
  EXPECT_TRUE(s.rowHas(5, "Gina please enter up to \"12\" mystery words"));
  EXPECT_EQ(s.pc.text(7, 12, 59), "To enter less than 12 words press <ENTER> on an empty entry");
  EXPECT_EQ(s.pc.text(15, 14, 50), "Press <RETURN> when finished, <BACKSPACE> to erase");
  EXPECT_EQ(s.pc.text(15, 16, 21), "Press <ESC> for Menu!");
  EXPECT_EQ(s.pc.text(30, 9, 21), "Enter Word Number <2>");
  EXPECT_EQ(platform::foregroundOf(s.pc.attrAt(49, 9)), kit::colour::lightCyan);
  EXPECT_EQ(s.pc.text(27, 11, 26), "[                        ]");
  EXPECT_EQ(s.records.mystery.words[0], "CAT");
}

TEST(WordList, HeadingsOfTwoDigitWordsStartOneColumnEarlier) {
  WordList s;
  std::string typed;
  // Nine words typed, so the field now waits for the tenth.
  for (int i = 1; i <= 9; ++i) typed += "w\r";
  EXPECT_EQ(s.enter(typed), -1);
  // The heading is one character wider, so it starts at 29 instead of 30.
  EXPECT_EQ(s.pc.text(29, 9, 22), "Enter Word Number <10>");
}

TEST(WordList, BeginningAListWipesTheLastGamesScores) {
  WordList s;
  s.records.mystery.words = {"OLD", "WORDS"};
  s.records.mystery.wordCount = 2;
  s.records.sheet.playerCount = 2;
  s.records.sheet.playerNames[0] = "Ann";
  s.records.sheet.words[0] = "OLD";
  s.records.sheet.misses[13][11] = 11;
  s.records.sheet.scoresAvailable = true;
  // No keys at all: the wipe has already happened by the time the first entry waits.
  EXPECT_EQ(s.enter(""), -1);
  // The old words are gone from every checked slot.
  EXPECT_EQ(s.words(), (std::vector<std::string>(5)));
  EXPECT_EQ(s.records.mystery.wordCount, 0);
  EXPECT_EQ(s.records.sheet.playerCount, 0);
  EXPECT_EQ(s.records.sheet.playerNames[0], "");
  EXPECT_EQ(s.records.sheet.words[0], "");
  EXPECT_EQ(s.records.sheet.misses[13][11], 0);
  EXPECT_FALSE(s.records.sheet.scoresAvailable);
  EXPECT_EQ(s.records.roster.playerNames[1], "Bob");
}

TEST(WordList, TheListEndsOnAnEmptyEntryOrEscapeAfterTheFirstWord) {
  // The three ends: an empty entry, Escape on an empty field, and Escape with "x" typed, which
  // discards the x.
  for (const std::string& end : std::vector<std::string>{"\r", kEscape, "x" + kEscape}) {
    WordList s;
    EXPECT_EQ(s.enter("cat\rdog\remu\r" + end), -1);
    EXPECT_TRUE(s.rowHas(2, "Words Entered"));
    EXPECT_EQ(s.records.mystery.wordCount, 3);
    // Words are listed by letter from row 4, so the third, C, is on row 6.
    EXPECT_EQ(s.pc.text(26, 6, 6), "C: EMU");
    // "Is this correct?" sits on row count + 5, here 3 + 5 = 8.
    EXPECT_TRUE(s.rowHas(8, "Is this correct?"));
    EXPECT_EQ(s.pc.text(15, 10, 52), "Press <Y>es or Letter of Word to be changed <A to L>");
  }
}

TEST(WordList, AnEmptyOrAbandonedFirstWordAbandonsTheList) {
  // An empty Enter, an Escape, or an Escape with a word half typed as the first entry.
  for (const std::string& end : std::vector<std::string>{"\r", kEscape, "cat" + kEscape}) {
    WordList s;
    // Set beforehand, so the false afterwards shows the call wrote it.
    s.accepted = true;
    EXPECT_EQ(s.enter(end), 0);
    EXPECT_FALSE(s.accepted);
    EXPECT_EQ(s.records.mystery.wordCount, 0);
    EXPECT_EQ(s.words(), (std::vector<std::string>(5)));
    EXPECT_FALSE(s.records.sheet.scoresAvailable);
    EXPECT_EQ(platform::lookOf(platform::pc.screen.cursor), platform::CursorLook::hidden);
  }
}

TEST(WordList, TwelveWordsGoStraightToTheConfirmation) {
  // Mixes a hyphen, a single letter and a full 24-letter word, so the confirmation layout is
  // checked at its widest.
  const std::vector<std::string> twelve = {
      "ICE-CREAM", "GALLOWS", "PARTY", "ABCDEFGHIJKLMNOPQRSTUVWX",
      "X",         "JAZZ",    "QUIZ",  "KEYBOARD",
      "NOOSE",     "ROPE",    "HAT",   "LANTERN"};
  WordList s;
  std::string typed;
  for (const std::string& word : twelve) typed += word + "\r";
  EXPECT_EQ(s.enter(typed), -1);
  // Compared with the stored screen "party_words_12"; no Enter on an empty entry was needed.
  expectScreen(s.pc, "party_words_12");
  EXPECT_EQ(s.records.mystery.wordCount, 12);
  EXPECT_EQ(
      std::vector<std::string>(s.records.mystery.words.begin(), s.records.mystery.words.end()),
      twelve);
}

TEST(WordList, YAcceptsTheList) {
  // Both cases of Y accept.
  for (std::string yes : {"Y", "y"}) {
    WordList s;
    EXPECT_EQ(s.enter(kThree + yes), 0);
    EXPECT_TRUE(s.accepted);
    EXPECT_EQ(s.words(), (std::vector<std::string>{"CAT", "DOG", "EMU", "", ""}));
    EXPECT_EQ(s.records.mystery.wordCount, 3);
    // The text colour is left white after the list ends.
    EXPECT_EQ(platform::foregroundOf(platform::textAttr()), kit::colour::white);
  }
}

// The heading of the screen a letter on the confirmation screen opens, with three words.
TEST(WordList, LettersReEnterOrAddAWord) {
  struct Case {
    std::string letter;
    std::string heading;
  };
  // With three words, D to L all open the entry for word 4, the next free one, and a lower-case
  // letter works the same.
  const Case cases[] = {
      {"A", "Re-enter Word Number 1"},  {"b", "Re-enter Word Number 2"},
      {"C", "Re-enter Word Number 3"},  {"D", "Enter New Word Number 4"},
      {"L", "Enter New Word Number 4"}, {"l", "Enter New Word Number 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    WordList s;
    EXPECT_EQ(s.enter(kThree + c.letter), -1);
    // The heading is centred: it starts at 40 - size / 2 - 1. For "Re-enter Word Number 1" (22
    // characters) that is 40 - 11 - 1 = 28.
    EXPECT_EQ(s.row(9).find(c.heading), 40 - c.heading.size() / 2 - 1);
    EXPECT_EQ(s.pc.text(15, 14, 50), "Press <RETURN> when finished, <BACKSPACE> to erase");
    EXPECT_EQ(s.pc.text(15, 16, 21), "Press <ESC> for Menu!");
    // The field's opening bracket shows that the entry field is open.
    EXPECT_EQ(s.pc.text(27, 11, 1), "[");
  }
}

TEST(WordList, CorrectionsChangeTheListAndComeBackToTheConfirmation) {
  struct Case {
    const char* what;
    std::string keys;
    int count;
    std::vector<std::string> words;
  };
  // An empty entry on a correction leaves the list as it was. M (past L), a digit and Tab keep the
  // confirmation screen waiting.
  const Case cases[] = {
      {"a word re-entered", "Bgnu\r", 3, {"CAT", "GNU", "EMU", "", ""}},
      {"an empty re-entry changes nothing", "B\r", 3, {"CAT", "DOG", "EMU", "", ""}},
      {"a word added", "Lyak\r", 4, {"CAT", "DOG", "EMU", "YAK", ""}},
      {"an empty new word adds nothing", "D\r", 3, {"CAT", "DOG", "EMU", "", ""}},
      {"other keys are ignored", "M1\t", 3, {"CAT", "DOG", "EMU", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WordList s;
    EXPECT_EQ(s.enter(kThree + c.keys), -1);
    // The prompt moves down with the count: four words put it on row 9.
    EXPECT_TRUE(s.rowHas(c.count + 5, "Is this correct?"));
    EXPECT_EQ(s.records.mystery.wordCount, c.count);
    EXPECT_EQ(s.words(), c.words);
  }
}

TEST(WordList, WithTwelveWordsEveryLetterReEnters) {
  WordList s;
  std::string typed;
  for (int i = 1; i <= 12; ++i) typed += "w\r";
  // The first L replaces word 12 with ZEBU and returns to the confirmation. The second L opens the
  // re-entry again, because with twelve words there is no new word to add.
  EXPECT_EQ(s.enter(typed + "Lzebu\rL"), -1);
  EXPECT_TRUE(s.rowHas(9, "Re-enter Word Number 12"));
  EXPECT_EQ(s.records.mystery.words[11], "ZEBU");
  EXPECT_EQ(s.records.mystery.wordCount, 12);
}

TEST(WordList, EscapeOnTheConfirmationOrACorrectionAbandonsTheList) {
  struct Case {
    const char* what;
    std::string keys;
    int count;
    std::vector<std::string> words;
  };
  // Escape on the confirmation itself empties the list. Escape inside a correction ends the list
  // but keeps the words as they stood.
  const Case cases[] = {
      {"the confirmation empties the list", kEscape, 0, {"", "", "", "", ""}},
      {"a re-entry leaves the list as it was", "Bgnu" + kEscape, 3, {"CAT", "DOG", "EMU", "", ""}},
      {"a new word leaves the list as it was", "D" + kEscape, 3, {"CAT", "DOG", "EMU", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WordList s;
    s.accepted = true;
    EXPECT_EQ(s.enter(kThree + c.keys), 0);
    EXPECT_FALSE(s.accepted);
    EXPECT_EQ(s.records.mystery.wordCount, c.count);
    EXPECT_EQ(s.words(), c.words);
    EXPECT_FALSE(s.records.sheet.scoresAvailable);
    EXPECT_EQ(platform::foregroundOf(platform::textAttr()), kit::colour::white);
  }
}

}  // namespace
