/*
 * Drives the program from a script of keys on a virtual clock. type, typeCode and typeExtended
 * queue keys for the next wait, typeAt queues one for a given time, and the Device calls take them
 * from the front of script_ in order. sleepUntil and waitForKey move clock_ forward, never back.
 * The screen readers turn pc.screen's CP437 glyphs into UTF-8.
 */
#include "platform/headless/headless_pc.hpp"

#include "platform/types/cp437.hpp"

namespace platform::headless {

HeadlessPc::HeadlessPc(HeadlessOptions options) : options_(std::move(options)) {
  install(*this, *this, options_.args);
  pc.random.seed(options_.seed);
  pc.random.seedFixed = true;
}

void HeadlessPc::type(std::string_view text) {
  for (char ch : text) typeCode(static_cast<std::uint8_t>(ch));
}

void HeadlessPc::typeCode(std::uint8_t code) {
  script_.push_back({-1, {code}});
}

void HeadlessPc::typeExtended(std::uint8_t scan) {
  script_.push_back({-1, {0, scan}});
}

void HeadlessPc::typeAt(Millis at, std::uint8_t code) {
  script_.push_back({at, {code}});
}

void HeadlessPc::deliverDue(KeyQueue& keys) {
  // Stops at the first untimed or future entry, so a key queued for a wait holds back the timed
  // keys behind it.
  while (!script_.empty() && script_.front().at >= 0 && script_.front().at <= clock_) {
    keys.push(script_.front().codes);
    script_.pop_front();
  }
}

void HeadlessPc::present(const Frame& frame) {
  ++presents_;
  if (presentHook_) presentHook_(frame);
}

void HeadlessPc::sleepUntil(Millis deadline, KeyQueue& keys) {
  // Steps the clock to each due key's time in turn, so keys arrive in the scripted order and at
  // their scripted times.
  while (!script_.empty() && script_.front().at >= 0 && script_.front().at <= deadline) {
    if (script_.front().at > clock_) clock_ = script_.front().at;
    deliverDue(keys);
  }
  if (deadline > clock_) clock_ = deadline;
}

void HeadlessPc::waitForKey(KeyQueue& keys) {
  if (keyWaitHook_) keyWaitHook_();
  if (script_.empty()) throw ScriptEnded{};
  ScriptedKey& next = script_.front();
  // A timed entry taken by a wait moves the clock forward to its time.
  if (next.at > clock_) clock_ = next.at;
  keys.push(next.codes);
  script_.pop_front();
  deliverDue(keys);
}

void HeadlessPc::pollKeys(KeyQueue& keys) {
  deliverDue(keys);
}

std::string HeadlessPc::text(int column, int row, int length) const {
  std::string cp437;
  for (int col = column; col < column + length && col <= kColumns; ++col) {
    cp437 += static_cast<char>(pc.screen.at(col, row).glyph);
  }
  return utf8FromCp437(cp437);
}

std::string HeadlessPc::row(int row) const {
  return text(1, row, kColumns);
}

Attr HeadlessPc::attrAt(int column, int row) const {
  return pc.screen.at(column, row).attr;
}

std::string HeadlessPc::screenText() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) out += row(r) + "\n";
  return out;
}

}  // namespace platform::headless
