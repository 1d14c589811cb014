/*
 * Plays a word on a PC with its keys typed ahead and checks what a screen reader is told at each
 * wait and at the end: the word with every gap as blank, the misses with their count of 11, and
 * the outcome; the spoken strings are also built straight from a word and its guesses.
 */
#include <string>
#include <vector>

#include "platform/announcer.hpp"
#include "play/play_word.hpp"
#include "play/spoken_board.hpp"
#include "play_pc.hpp"

namespace {

using namespace playtest;

// What a screen reader is told at each wait for a key of a word played with the keys, and at
// its end.
std::vector<std::string> heardWhilePlaying(const Edition& edition, const std::string& word,
                                           const std::string& keys) {
  PlayPc pc(edition, false);
  std::vector<std::string> heard;
  // Starts empty, so the first announcement gives the whole board; each later one gives only what
  // changed, as the empty entry after the repeated S shows.
  platform::Frame last;
  auto hear = [&] {
    heard.push_back(platform::announcement(last, platform::pc.screen));
    last = platform::pc.screen;
  };
  pc.pc.onKeyWait(hear);
  pc.pc.type(keys);
  EXPECT_EQ(pc.pc.run([&] { play::playWord(word, "ANN"); }), 0);
  // The outcome follows the last key with no wait after it, so it is heard here; 11 keys give 12
  // entries.
  hear();
  return heard;
}

TEST(SpokenBoard, TheWordWithItsGapsTheMissesWithTheirCountAndTheOutcomeAreHeard) {
  const std::vector<std::string> solved = {
      "Letters not used: none yet.\nWord: blank, blank, blank, blank",
      "Word: S, blank, blank, blank",
      "Letters not used: A. 1 miss of 11.",
      "",
      "Word: S, I, blank, blank",
      "Word: S, I, N, blank",
      "Correct, ANN\nWord: S, I, N, K",
  };
  EXPECT_EQ(heardWhilePlaying(kKids, "SINK", "SASINK"), solved);
  std::vector<std::string> hung = heardWhilePlaying(kParty, "CAT", "BDEFGHIJKLM");
  ASSERT_EQ(hung.size(), 12u);
  EXPECT_EQ(hung[2], "Letters not used: B, D. 2 misses of 11.");
  EXPECT_EQ(hung.back().substr(hung.back().find("You are hung")),
            "You are hung, ANN\nWord: C, A, T");
}

TEST(SpokenBoard, CharactersNoKeyGuessesAreNamedAndEveryGapIsBlank) {
  EXPECT_EQ(play::spokenWord("T-REX IT", "-  T"),
            "Word: T, hyphen, blank, blank, blank, space, blank, T");
  EXPECT_EQ(play::spokenMisses("QZ"), "Letters not used: Q, Z. 2 misses of 11.");
}

}  // namespace
