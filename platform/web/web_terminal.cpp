/*
 * Shows frames in the page's emulator and reads keys from it, drawing the blink itself. paint
 * renders the last frame with its blinking cells shown or hidden by the clock. attend, run by each
 * wait, drains input into the decoder, repaints at a blink change and expires a pending Escape.
 * The waits loop attend with a page wait whose timeout also ends at the decoder's deadline and at
 * the next blink change.
 */
#include "platform/web/web_terminal.hpp"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "platform/ansi/blink.hpp"
#include "platform/web/page_bridge.hpp"

namespace platform::web {

namespace {

// The page's emulator understands 24-bit colour and UTF-8, and shapes its cursor as xterm does.
constexpr ansi::TerminalKind kPageTerminal{ansi::ColourDepth::direct, true, false};
constexpr std::size_t kChunk = 512;

}  // namespace

WebTerminal::WebTerminal() : renderer_(kPageTerminal) {
  out_.reserve(64 * 1024);
}

void WebTerminal::paint() {
  if (!last_) return;
  // Kept so that attend repaints only when the half has changed.
  blinkShown_ = ansi::blinkShownAt(now());
  renderer_.draw(blinkShown_ ? *last_ : ansi::blinkHidden(*last_), out_);
  if (!out_.empty()) gallows_write(out_.data(), out_.size());
  out_.clear();
}

void WebTerminal::present(const Frame& frame) {
  last_ = frame;
  paint();
}

Millis WebTerminal::now() {
  return emscripten_get_now();
}

DateTime WebTerminal::localTime() {
  std::time_t clock = std::time(nullptr);
  std::tm local{};
  localtime_r(&clock, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// Input that has arrived, the blink's next half, and a pending Escape whose time is up.
void WebTerminal::attend(KeyQueue& keys) {
  std::array<std::uint8_t, kChunk> chunk;
  // Reads up to kChunk bytes at a time until the page has none left.
  for (std::size_t n; (n = gallows_take_input(chunk.data(), chunk.size())) > 0;) {
    decoder_.feed(std::span(chunk.data(), n), now(), keys);
  }
  if (last_ && ansi::hasBlink(*last_) && ansi::blinkShownAt(now()) != blinkShown_) paint();
  std::optional<Millis> due = decoder_.deadline();
  if (due && now() >= *due) decoder_.expire(now(), keys);
}

void WebTerminal::waitForInput(std::optional<Millis> until, bool forKey) {
  if (last_ && ansi::hasBlink(*last_)) {
    Millis change = ansi::nextBlinkChange(now());
    // Wakes at the blink change even with no deadline, so blinking text keeps moving while the
    // program waits for a key.
    until = until ? std::min(*until, change) : change;
  }
  gallows_wait_input(until ? std::max(*until - now(), 0.0) : -1, forKey);
}

void WebTerminal::sleepUntil(Millis deadline, KeyQueue& keys) {
  for (;;) {
    attend(keys);
    if (now() >= deadline) return;
    std::optional<Millis> due = decoder_.deadline();
    waitForInput(due ? std::min(*due, deadline) : deadline, false);
  }
}

void WebTerminal::waitForKey(KeyQueue& keys) {
  for (;;) {
    attend(keys);
    // Returns once any key is queued, including one that a timed-out Escape supplied.
    if (!keys.empty()) return;
    waitForInput(decoder_.deadline(), true);
  }
}

void WebTerminal::pollKeys(KeyQueue& keys) {
  attend(keys);
}

void WebTerminal::finish(const Frame& last) {
  renderer_.drawEnd(last, out_);
  gallows_write(out_.data(), out_.size());
  out_.clear();
}

}  // namespace platform::web
