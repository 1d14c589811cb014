/*
 * Drives ByteTerminal through ScriptedPort, a fake TerminalPort whose clock moves only when the
 * terminal waits, so every test sees exact times and exact bytes. The fixture's open hands a fresh
 * port to the terminal and keeps a raw pointer to it, which stays usable while that terminal
 * lives. Each test scripts timed input in arrivals, then checks what the terminal wrote, the
 * deadlines it waited on, the keys it put in the KeyQueue, how it ended and what it announced.
 */
#include "platform/byte_terminal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ansi/blink.hpp"

namespace platform {
namespace {

constexpr ansi::TerminalKind kTerminal{ansi::ColourDepth::ansi16, true, false};
// The request the terminal shows instead of the screen when the port is smaller than 80 x 25;
// tests look for it in the written bytes.
constexpr std::string_view kTooSmall = "Please make the window at least 80 x 25";

// A terminal on a virtual clock: bytes arrive at set times, and a wait moves the clock on to
// the deadline or the next arrival, whichever comes first.
struct ScriptedPort final : TerminalPort {
  struct Arrival {
    Millis at;
    std::string bytes;
  };

  Millis clock = 0;
  std::deque<Arrival> arrivals;
  std::string written;
  std::vector<std::optional<Millis>> waits;  // the deadline of each wait
  TerminalSize terminalSize{80, 25};
  bool resized = false;
  std::string restoreBytes;
  std::vector<std::string> ends;  // the last bytes, once per end that did something
  std::vector<std::pair<std::string, std::string>> announced;  // said, screen text

  void start(std::string_view restore) override { restoreBytes = restore; }
  void write(std::string_view bytes) override { written += bytes; }
  std::size_t read(std::span<std::uint8_t> buffer) override {
    // Bytes scheduled after the current clock stay unseen, so the terminal only gets them after a
    // wait has moved the clock that far.
    if (arrivals.empty() || arrivals.front().at > clock) return 0;
    std::string& bytes = arrivals.front().bytes;
    // An arrival larger than the buffer is handed out over several reads; the front is dropped
    // only once emptied, so later arrivals keep their order.
    std::size_t n = std::min(buffer.size(), bytes.size());
    std::copy_n(bytes.begin(), n, buffer.begin());
    bytes.erase(0, n);
    if (bytes.empty()) arrivals.pop_front();
    return n;
  }
  void wait(std::optional<Millis> until, bool) override {
    waits.push_back(until);
    std::optional<Millis> next;
    if (!arrivals.empty()) next = arrivals.front().at;
    // With neither a deadline nor pending input the wait could never end, so the test fails at
    // once instead of hanging.
    if (!until && !next) throw std::logic_error("waits for input that never comes");
    // For example, a deadline of 50 with input due at 5 wakes at 5; once the input is read and
    // nothing is left, the same deadline wakes at 50.
    Millis woken = !next ? *until : !until ? *next : std::min(*until, *next);
    // The clock never goes back: input scheduled at 0 while the clock is already at 100 leaves it
    // at 100 and is readable at once.
    clock = std::max(clock, woken);
  }
  Millis now() override { return clock; }
  TerminalSize size() override { return terminalSize; }
  // A resize is reported to one check only and then cleared.
  bool disturbed() override { return std::exchange(resized, false); }
  void end(std::string_view last) override {
    // Only the first end is kept, so ends.size() shows whether the terminal gave itself back once.
    if (ends.empty()) ends.emplace_back(last);
  }
  void announce(std::string_view said, std::string_view screen) override {
    announced.emplace_back(said, screen);
  }
  // Returning true makes the terminal call announce, which the last two tests record.
  bool announces() const override { return true; }
};

struct ByteTerminalTest : ::testing::Test {
  ScriptedPort* port = nullptr;
  KeyQueue keys;

  // The pointer is taken before ownership moves, so the test can keep scripting the port the
  // terminal now owns; each call replaces the previous pointer.
  ByteTerminal open(Blink blink = Blink::byTerminal) {
    auto owned = std::make_unique<ScriptedPort>();
    port = owned.get();
    return ByteTerminal(std::move(owned), kTerminal, blink);
  }
  // Returns and clears the output so far, so each check sees only the bytes written since the
  // previous one.
  std::string taken() { return std::exchange(port->written, ""); }
};

// One cell at column 10, row 5; every other cell keeps the Frame default.
Frame frameWith(std::uint8_t glyph, Attr attr) {
  Frame frame;
  frame.at(10, 5) = {glyph, attr};
  return frame;
}

TEST_F(ByteTerminalTest, SleepsToTheDeadlineAndQueuesWhatArrivesMeanwhile) {
  ByteTerminal terminal = open();
  port->arrivals = {{5, "a"}, {20, "\x1b[A"}};
  // Both arrivals fall before the deadline of 50, so one sleep reads them all and still runs to
  // 50.
  terminal.sleepUntil(50, keys);
  EXPECT_EQ(port->clock, 50);
  ASSERT_EQ(keys.size(), 3);
  EXPECT_EQ(keys.pop(), 'a');
  // The ANSI up-arrow sequence becomes the two-entry extended pair 0, 72, giving three queue
  // entries with the 'a'.
  EXPECT_EQ(keys.pop(), 0);
  EXPECT_EQ(keys.pop(), 72);
}

TEST_F(ByteTerminalTest, ALoneEscapeIsAKeyOnceItsTimeIsUp) {
  ByteTerminal terminal = open();
  port->arrivals = {{100, "\x1b"}};
  terminal.waitForKey(keys);
  // Woken by the Escape, then by its deadline 30 ms on.
  ASSERT_EQ(port->waits.size(), 2u);
  EXPECT_EQ(port->waits[0], std::nullopt);
  EXPECT_EQ(port->waits[1], 130);
  ASSERT_EQ(keys.size(), 1);
  EXPECT_EQ(keys.pop(), 27);
  // A sleep ends at its own deadline when that comes before the Escape's.
  port->arrivals = {{200, "\x1b"}};
  terminal.sleepUntil(210, keys);
  EXPECT_EQ(port->waits.back(), 210);
  // The Escape came at 200 and its 30 ms window would close at 230, after the sleep's 210, so it
  // is not yet a key.
  EXPECT_TRUE(keys.empty());
}

TEST_F(ByteTerminalTest, ATerminalTooSmallIsAskedForRoomOnceAndRepaintedWhenResized) {
  auto owned = std::make_unique<ScriptedPort>();
  port = owned.get();
  port->terminalSize = {60, 20};
  ByteTerminal terminal(std::move(owned), kTerminal);
  // At 60 x 20 the frame is not drawn: only the request for room is written.
  terminal.present(frameWith('X', 0x1E));
  std::string asked = taken();
  EXPECT_NE(asked.find(kTooSmall), std::string::npos);
  EXPECT_EQ(asked.find('X'), std::string::npos);
  terminal.present(frameWith('Y', 0x1E));
  // The request is already on screen, so a second present writes nothing.
  EXPECT_EQ(taken(), "");
  // No key acts on a screen the player cannot see: typed while asked, or with the shrinking.
  port->arrivals = {{0, "a\x1b[A"}, {10, "\x1b"}};
  terminal.sleepUntil(100, keys);
  EXPECT_TRUE(keys.empty());

  port->terminalSize = {80, 25};
  port->resized = true;
  port->arrivals = {{100, "b"}};
  // pollKeys sees the resize, clears the screen and draws the last frame presented, which holds
  // 'Y', not the first 'X'.
  terminal.pollKeys(keys);
  std::string repainted = taken();
  ASSERT_EQ(keys.size(), 1);
  EXPECT_EQ(keys.pop(), 'b') << "typed with the screen shown again";
  EXPECT_NE(repainted.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(repainted.find('Y'), std::string::npos);
  // Disturbed with nothing changed, as after a stop: everything is drawn again.
  port->resized = true;
  terminal.pollKeys(keys);
  // A disturbance with no change yields exactly the same bytes, so the repaint is a full redraw.
  EXPECT_EQ(taken(), repainted);

  port->terminalSize = {20, 10};
  port->resized = true;
  port->arrivals = {{100, "a"}};
  terminal.pollKeys(keys);
  // Shrinking below 80 x 25 again drops the key typed with it.
  EXPECT_TRUE(keys.empty()) << "typed as the window shrank";
}

TEST_F(ByteTerminalTest, TheEndLeavesTheLastScreenOrGivesTheTerminalBackOnce) {
  {
    ByteTerminal terminal = open();
    terminal.present(frameWith('X', 0x1E));
    // finish draws its own frame, not the one last presented, and ends with the cursor-show
    // sequence.
    terminal.finish(frameWith('Z', 0x1E));
    ASSERT_EQ(port->ends.size(), 1u);
    EXPECT_NE(port->ends[0].find('Z'), std::string::npos);
    EXPECT_TRUE(port->ends[0].ends_with("\x1b[?25h"));
  }
  auto owned = std::make_unique<ScriptedPort>();
  // A reference kept before the port moves into the terminal; it stays valid while that terminal
  // lives.
  ScriptedPort& small = *owned;
  small.terminalSize = {40, 10};
  {
    ByteTerminal terminal(std::move(owned), kTerminal);
    terminal.finish(frameWith('Z', 0x1E));
    // Too small to show the screen: the terminal is only given back.
    ASSERT_EQ(small.ends.size(), 1u);
    // Too small to draw, the end hands over exactly the restore bytes the terminal gave to start.
    EXPECT_EQ(small.ends[0], small.restoreBytes);
  }
}

TEST_F(ByteTerminalTest, ADrawnBlinkHidesAndShowsItsCellsInTime) {
  // 0x9E is 0x1E with the top attribute bit set, which these cases treat as blinking.
  const Frame blinking = frameWith('B', 0x9E);
  struct Case {
    Blink blink;
    std::optional<Millis> wait;
    bool hidden;
    bool sgrBlink;  // the terminal is asked to blink
  };
  // Matches an SGR sequence with parameter 5 anywhere in its list.
  const std::regex sgrBlink("\x1b\\[([0-9]*;)*5(;[0-9]*)*m");
  // drawn waits with a half-period deadline and hides the cell itself while still sending SGR 5;
  // byTerminal only sends SGR 5 and waits with no deadline; steady sends neither.
  for (Case c : {Case{Blink::drawn, ansi::kBlinkHalfMs, true, true},
                 Case{Blink::byTerminal, std::nullopt, false, true},
                 Case{Blink::steady, std::nullopt, false, false}}) {
    ByteTerminal terminal = open(c.blink);
    terminal.present(blinking);
    std::string shown = taken();
    EXPECT_NE(shown.find('B'), std::string::npos);
    EXPECT_EQ(std::regex_search(shown, sgrBlink), c.sgrBlink);
    // The key comes 5 ms after the first half-period, so a drawn blink has turned once before it.
    port->arrivals = {{ansi::kBlinkHalfMs + 5, "k"}};
    terminal.waitForKey(keys);
    keys.clear();
    EXPECT_EQ(port->waits.front(), c.wait);
    // Hidden, the cell keeps its background only.
    EXPECT_EQ(taken().find(' ') != std::string::npos, c.hidden);
  }
}

TEST_F(ByteTerminalTest, EachWaitForAKeyTellsThePortWhatIsNewSinceTheLast) {
  ByteTerminal terminal = open();
  Frame frame = frameWith('A', 0x1F);
  frame.drawings = 1;
  for (const char* typed : {"k", "k", "k"}) {
    terminal.present(frame);
    // Input due at the current clock lets each waitForKey return at once.
    port->arrivals = {{port->clock, typed}};
    terminal.waitForKey(keys);
    keys.clear();
    // The change is made after the wait, so the next present carries it.
    frame.at(12, 5).glyph = 'B';
  }
  // The first screen whole; then what the item gained; then nothing new, the text unchanged.
  const std::vector<std::pair<std::string, std::string>> told = {
      {"A", "A"}, {"B", "A B"}, {"", "A B"}};
  EXPECT_EQ(port->announced, told);
}

TEST_F(ByteTerminalTest, APauseAndTheEndTellThePortWhatIsNewAsWell) {
  ByteTerminal terminal = open();
  Frame frame = frameWith('A', 0x1F);
  frame.drawings = 1;
  terminal.present(frame);
  terminal.pause();
  frame.at(12, 5).glyph = 'B';
  terminal.present(frame);
  terminal.pause();
  terminal.pause();
  frame.at(20, 5).glyph = 'C';
  terminal.finish(frame);
  const std::vector<std::pair<std::string, std::string>> told = {
      {"A", "A"}, {"B", "A B"}, {"", "A B"}, {"C", "A B\nC"}};
  EXPECT_EQ(port->announced, told);
}

}  // namespace
}  // namespace platform
