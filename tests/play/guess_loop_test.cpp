/*
 * Drives playWord with a script of queued keys on the headless PC for the party and children's
 * editions. Each test builds a fresh PlayPc, queues keys with typeScript and then runs the word
 * inside pc.pc.run. Afterwards it checks the outcome, the miss count, the last key, chosen screen
 * rows and the misses column. It also checks the frames captured at each present (shots), the tone
 * log and the virtual clock.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "party/edition.hpp"
#include "play/play_word.hpp"
#include "play_pc.hpp"
#include "tone_log.hpp"

namespace {

using namespace playtest;
using namespace kit::colour;
using play::WordOutcome;

// Escape ends a word as abandoned and is left in kit::state.session.lastKey.
constexpr std::uint8_t kEscape = 27;

// Types a key script: "^" is the Up arrow (0, 72), everything else one key code.
void typeScript(PlayPc& pc, const std::string& keys) {
  for (char ch : keys) {
    // The Up arrow is queued as an extended key (0, then 72); the guess loop reads it as H.
    if (ch == '^') {
      pc.pc.typeExtended(72);
    } else {
      pc.pc.typeCode(static_cast<std::uint8_t>(ch));
    }
  }
}

// Plays the word in the edition the PC was set up with.
play::WordResult play(PlayPc& pc, const std::string& word) {
  play::WordResult result{};
  // A nonzero result from run means playWord waited for a key after the script was used up.
  int end = pc.pc.run([&] { result = play::playWord(word, "ANN"); });
  EXPECT_EQ(end, 0) << "the word wanted more keys than the script had";
  return result;
}

// Rows 4 to 14 of column 69 hold the eleven miss slots, the first miss on row 4 and the eleventh
// on row 14. Trailing blanks are trimmed, so the result is "" when nothing was missed.
std::string missesColumn() {
  std::string column;
  for (int row = 4; row <= 14; ++row)
    column += static_cast<char>(platform::pc.screen.at(69, row).glyph);
  return trimRight(column);
}

// Every presented frame is searched because the message is erased again before playWord returns.
bool alreadyUsedShown(const PlayPc& pc) {
  for (const Shot& shot : pc.shots) {
    if (rowOf(shot.frame, 23) == line({{31, "letter already used"}})) return true;
  }
  return false;
}

// One scripted word: the keys, and what the word should end with. lastKey is the session's last
// key, row18 is the result line, row20 and row21 are the letters and marks, and misses69 is the
// misses column read top to bottom.
struct LoopCase {
  const char* name;
  const Edition* edition;
  std::string word;
  std::string keys;
  WordOutcome outcome;
  int misses;
  int lastKey;
  std::string row18, row20, row21;
  bool alreadyUsed;  // "letter already used" was shown on row 23 during the word
  std::string misses69;
};

const std::string kCorrect = line({{34, "Correct, ANN"}});
const std::string kHung = line({{32, "You are hung, ANN"}});
const std::string kCatMarks = line({{38, "▄ ▄ ▄"}});
const std::string kNineMarks = line({{32, "▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄ ▄"}});

// A repeated miss is counted and listed again without the "already used" message, while a repeated
// hit shows the message and adds no miss. Digits, blanks, Return, Backspace and punctuation are no
// guesses. Hyphens, blanks and digits in the word are shown from the start, and hyphens alone
// solve it. An empty word has nothing to find, so the keys A to K are eleven misses. In "eleventh
// miss" A is a hit and B to M make eleven misses.
const std::vector<LoopCase> kCases = {
    {"found letter again", &kParty, "CAT", "CCAT", WordOutcome::solved, 0, 'T', kCorrect,
     line({{38, "C A T"}}), kCatMarks, true, ""},
    {"wrong letter again", &kParty, "CAT", "XXCAT", WordOutcome::solved, 2, 'T', kCorrect,
     line({{38, "C A T"}}), kCatMarks, false, "XX"},
    {"lower case", &kKids, "CAT", "cXat", WordOutcome::solved, 1, 'T', kCorrect,
     line({{38, "C A T"}}), kCatMarks, false, "X"},
    {"ignored keys", &kParty, "CAT", "1 \r\b9C.A,T", WordOutcome::solved, 0, 'T', kCorrect,
     line({{38, "C A T"}}), kCatMarks, false, ""},
    {"Up arrow is H", &kParty, "HI", "^I", WordOutcome::solved, 0, 'I', kCorrect,
     line({{39, "H I"}}), line({{39, "▄ ▄"}}), false, ""},
    {"one letter, several places", &kKids, "BANANA", "BNA", WordOutcome::solved, 0, 'A', kCorrect,
     line({{35, "B A N A N A"}}), line({{35, "▄ ▄ ▄ ▄ ▄ ▄"}}), false, ""},
    {"hyphen shown first", &kParty, "SELF-MADE", "SELFMAD", WordOutcome::solved, 0, 'D', kCorrect,
     line({{32, "S E L F - M A D E"}}), kNineMarks, false, ""},
    {"hyphen shown before Escape", &kParty, "SELF-MADE", "\033", WordOutcome::abandoned, 0, kEscape,
     "", line({{40, "-"}, {50, "?"}}), kNineMarks, false, ""},
    {"hyphens only", &kParty, "--", "", WordOutcome::solved, 0, '-', kCorrect, line({{39, "- -"}}),
     line({{39, "▄ ▄"}}), false, ""},
    {"empty word", &kKids, "", "ABCDEFGHIJK", WordOutcome::hung, 11, 'K', kHung, "", "", false,
     "ABCDEFGHIJK"},
    {"word with a blank", &kKids, "ICE CREAM", "ICREAM", WordOutcome::solved, 0, 'M', kCorrect,
     line({{32, "I C E   C R E A M"}}), kNineMarks, false, ""},
    {"digits and a hyphen", &kKids, "R2-D2", "RD", WordOutcome::solved, 0, 'D', kCorrect,
     line({{36, "R 2 - D 2"}}), line({{36, "▄ ▄ ▄ ▄ ▄"}}), false, ""},
    {"Escape first", &kKids, "CAT", "\033", WordOutcome::abandoned, 0, kEscape, "",
     line({{44, "?"}}), kCatMarks, false, ""},
    {"Escape mid-word", &kParty, "CAT", "XC\033A", WordOutcome::abandoned, 1, kEscape, "",
     line({{38, "C"}, {44, "?"}}), kCatMarks, false, "X"},
    {"eleventh miss", &kParty, "CAT", "ABDEFGHIJKLM", WordOutcome::hung, 11, 'M', kHung,
     line({{38, "C A T"}}), kCatMarks, false, "BDEFGHIJKLM"},
};

TEST(GuessLoop, KeyScriptsAndTheirOutcomes) {
  for (const LoopCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh PC, and its keys are queued before playWord runs.
    PlayPc pc(*c.edition, true);
    typeScript(pc, c.keys);
    play::WordResult result = play(pc, c.word);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.missCount, c.misses);
    EXPECT_EQ(kit::state.session.lastKey, c.lastKey);
    EXPECT_EQ(rowNow(18), c.row18);
    EXPECT_EQ(rowNow(20), c.row20);
    EXPECT_EQ(rowNow(21), c.row21);
    // Row 23, the message line, must be blank when the word ends.
    EXPECT_EQ(rowNow(23), "");
    EXPECT_EQ(alreadyUsedShown(pc), c.alreadyUsed);
    EXPECT_EQ(missesColumn(), c.misses69);
    EXPECT_EQ(platform::textAttr(), onBlue(white));
  }
}

// Keys that are no guess are read and dropped without a sound or a wait.
TEST(GuessLoop, IgnoredKeysAreSilent) {
  // The tones of a clean CAT form the baseline for the noisy script.
  PlayPc plain(kParty, true);
  typeScript(plain, "CAT");
  play(plain, "CAT");
  auto plainTones = plain.pc.tones();

  PlayPc noisy(kParty, true);
  // Includes the hyphen: even though words may contain hyphens, typing one is no guess.
  typeScript(noisy, "1 \r\b-C\t0");
  noisy.pc.typeExtended(59);  // F1: 0, then 59, which is no letter
  typeScript(noisy, "A~T");
  play(noisy, "CAT");
  // Tones carry their start times, so an equal log shows the ignored keys added neither sound nor
  // delay.
  EXPECT_EQ(noisy.pc.tones(), plainTones);
}

TEST(GuessLoop, HitSweepRisesIntoTheClick) {
  struct Case {
    const Edition* edition;
    int topHz, stepHz, ms;
  };
  // The party sweep rises from 50 to 600 Hz by 10 in steps of 5 ms, which is 56 steps or 280 ms.
  // The children's sweep rises from 50 to 500 Hz by 50 in steps of 25 ms, which is 10 steps or 250
  // ms.
  for (const Case& c : {Case{&kParty, 600, 10, 5}, Case{&kKids, 500, 50, 25}}) {
    SCOPED_TRACE(c.edition->name);
    PlayPc pc(*c.edition, true);
    typeScript(pc, "C");
    pc.pc.run([&] { play::playWord("CAT", "ANN"); });
    ToneLog expected;
    expected.tone(1000, 1).silence();  // the start click
    // With the 1 ms click these make the 281 and 251 ms hits used in
    // LetterAlreadyUsedPausesAndIsErased.
    expected.sweep(50, c.topHz, c.stepHz, c.ms).tone(1000, 1).silence();
    EXPECT_EQ(pc.pc.tones(), expected.tones);
    // The clock ends where the tones end, so nothing else takes time before the next key is read.
    EXPECT_EQ(pc.pc.clock(), expected.at);
  }
}

// Without sound a hit waits 500 ms, then the letters appear and the 1 ms click follows.
TEST(GuessLoop, SilentHitWaitsHalfASecond) {
  PlayPc pc(kKids, false);
  typeScript(pc, "A");
  pc.pc.run([&] { play::playWord("BANANA", "ANN"); });
  // The 1 ms start click, a 500 ms wait in place of the sweep, then the 1 ms click.
  EXPECT_EQ(pc.pc.clock(), 1 + 500 + 1);
  EXPECT_TRUE(pc.pc.tones().empty());
  ASSERT_EQ(pc.shots.size(), 5u);  // start click, key, the wait for the sweep, click, next key
  EXPECT_EQ(pc.shots[2].at, 1);
  // At 1 ms only the "?" of BANANA (6 + 41 = 47) is drawn; the letters are not shown yet.
  EXPECT_EQ(rowOf(pc.shots[2].frame, 20), line({{47, "?"}}));
  EXPECT_EQ(pc.shots[3].at, 501);
  // The word starts at column 35, so the A's in places 2, 4 and 6 land on columns 37, 41 and 45.
  EXPECT_EQ(rowOf(pc.shots[3].frame, 20), line({{37, "A   A   A ?"}}));
}

TEST(GuessLoop, LetterAlreadyUsedPausesAndIsErased) {
  struct Case {
    const Edition* edition;
    double clock;  // start click, hit of C, then the message: slide cue 225 ms and the pause
  };
  // Party: 1 + 281 + 225 + 125 = 632 ms. Children's: 1 + 251 + 225 + 250 = 727 ms.
  for (const Case& c : {Case{&kParty, 1 + 281 + 225 + 125}, Case{&kKids, 1 + 251 + 225 + 250}}) {
    SCOPED_TRACE(c.edition->name);
    PlayPc pc(*c.edition, true);
    // Lower-case c repeats the C already found.
    typeScript(pc, "Cc");
    pc.pc.run([&] { play::playWord("CAT", "ANN"); });
    EXPECT_EQ(pc.pc.clock(), c.clock);
    ASSERT_TRUE(alreadyUsedShown(pc));
    for (const Shot& shot : pc.shots) {
      // Only frames that show the message are checked for its colour.
      if (rowOf(shot.frame, 23).empty()) continue;
      EXPECT_EQ(shot.frame.at(31, 23).attr, onBlue(lightGreen));
    }
    EXPECT_EQ(rowNow(23), "");
    // A repeated hit is never listed as a miss.
    EXPECT_EQ(missesColumn(), "");
  }
}

// A miss lists the letter, the falling cue sounds, and only then the stage is drawn.
TEST(GuessLoop, MissFeedbackInOrder) {
  PlayPc pc(kParty, true);
  typeScript(pc, "X");
  pc.pc.run([&] { play::playWord("CAT", "ANN"); });
  ASSERT_GE(pc.shots.size(), 3u);
  // The first step of the falling cue, at 1 ms: the X is listed but row 17 is still empty.
  const Shot& cue = pc.shots[2];  // after the start click's wait: the cue's first step
  EXPECT_EQ(cue.at, 1);
  EXPECT_EQ(cue.frame.at(69, 4).glyph, 'X');
  EXPECT_EQ(rowOf(cue.frame, 17), "");
  EXPECT_EQ(rowNow(17), line({{29, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"}}));
  // The 1 ms start click plus the 225 ms falling cue; the stage floor is drawn only after these.
  EXPECT_EQ(pc.pc.clock(), 1 + 225);
}

// The eleventh miss: letter listed, its remark, the falling cue, and only then the hanging.
TEST(GuessLoop, TheEleventhMissShowsItsRemarkBeforeTheFallingCue) {
  // A seed whose eleventh miss draws a remark other than the one already on the line.
  std::uint32_t seed = 0;
  // Replays the remark rule for eleven misses: below 30 out of 100 draws entry 1 to 13, else
  // nothing. onLine starts at 9 because entry 9 is blank, like the empty line. The search keeps
  // the first seed whose eleventh miss visibly changes the line.
  int entry = 0;
  for (std::uint32_t candidate = 1; candidate < 1000 && entry == 0; ++candidate) {
    platform::Random replay;
    replay.seed(candidate);
    int onLine = 9;
    for (int miss = 1; miss <= 11; ++miss) {
      int drawn = replay.below(100) < 30 ? replay.below(13) + 1 : 0;
      if (miss == 11 && drawn != 0 && drawn != onLine) {
        seed = candidate;
        entry = drawn;
      }
      // A drawn remark replaces the one on the line; an undrawn one leaves it as it was.
      if (drawn != 0) onLine = drawn;
    }
  }
  // Fails if no seed below 1000 qualifies.
  ASSERT_NE(entry, 0);

  PlayPc pc(kKids, true);
  // The replay above takes these eleven misses to be the only draws after this seed.
  platform::pc.random.seed(seed);
  typeScript(pc, "BDEFGHIJKLM");
  play(pc, "CAT");
  // The first frame with M in the eleventh slot (row 14) is the frame where that miss is listed.
  auto listed = std::find_if(pc.shots.begin(), pc.shots.end(),
                             [](const Shot& shot) { return shot.frame.at(69, 14).glyph == 'M'; });
  ASSERT_NE(listed, pc.shots.end());
  // The remark occupies 17 cells from column 7 on row 8.
  EXPECT_EQ(textOf(listed->frame, 7, 8, 17), std::string(kids::kEdition.play.quips[entry - 1]));
  EXPECT_EQ(rowOf(listed->frame, 20), line({{44, "?"}}));  // the hanging has not begun
  std::vector<platform::headless::Tone> cueStart;
  for (const auto& tone : pc.pc.tones()) {
    // The falling cue begins with a 500 Hz tone at the same moment as that frame.
    if (tone.at == listed->at && tone.hz == 500) cueStart.push_back(tone);
  }
  EXPECT_EQ(cueStart.size(), 1u) << "the falling cue starts as the letter and remark show";
}

}  // namespace
