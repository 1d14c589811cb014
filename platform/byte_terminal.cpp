/*
 * Drives a terminal through its port. paint draws the last presented frame through the ANSI
 * renderer into one buffer and sends it in a single write. attend runs inside every wait: it
 * rereads the size after a disturbance, decodes bytes from the port into keys, redraws a drawn
 * blink when its half changes and expires a pending Escape. The port is started with the
 * renderer's restore bytes and ended by restore or finish.
 */
#include "platform/byte_terminal.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <utility>

#include "platform/announcer.hpp"
#include "platform/ansi/blink.hpp"

namespace platform {

namespace {

// Input is read in fixed chunks, and only so many per turn, so a flood cannot hold the program.
constexpr std::size_t kChunk = 512;
constexpr int kChunksPerTurn = 64;

}  // namespace

ByteTerminal::ByteTerminal(std::unique_ptr<TerminalPort> port, ansi::TerminalKind kind, Blink blink)
    : port_(std::move(port)), kind_(kind), blink_(blink), renderer_(kind) {
  out_.reserve(64 * 1024);
  size_ = port_->size();
  port_->start(renderer_.restoreBytes());
}

ByteTerminal::~ByteTerminal() {
  restore();
}

bool ByteTerminal::tooSmall() const {
  // A zero column or row count is an unknown size, which never counts as too small.
  return size_.columns > 0 && size_.rows > 0 && (size_.columns < kColumns || size_.rows < kRows);
}

void ByteTerminal::paint() {
  if (!last_) return;
  if (tooSmall()) {
    // The message is drawn only on the first paint while too small; later paints send nothing
    // until a disturbance or a large enough size clears the flag.
    if (!askingForRoom_) renderer_.drawTooSmall(size_.columns, size_.rows, out_);
    askingForRoom_ = true;
  } else if (blink_ == Blink::byTerminal) {
    askingForRoom_ = false;
    renderer_.draw(*last_, out_);
  } else if (blink_ == Blink::steady) {
    askingForRoom_ = false;
    renderer_.draw(ansi::blinkSteady(*last_), out_);
  } else {
    askingForRoom_ = false;
    // Remembered, so attend redraws only when the blink turns to its other half.
    blinkShown_ = ansi::blinkShownAt(now());
    renderer_.draw(blinkShown_ ? *last_ : ansi::blinkHidden(*last_), out_);
  }
  if (!out_.empty()) port_->write(out_);
  out_.clear();
}

void ByteTerminal::present(const Frame& frame) {
  last_ = frame;
  paint();
}

Millis ByteTerminal::now() {
  return port_->now();
}

int ByteTerminal::videoMode() const {
  return kind_.depth == ansi::ColourDepth::none ? 7 : 3;
}

DateTime ByteTerminal::localTime() {
  std::time_t clock = std::time(nullptr);
  std::tm local{};
  localtime_r(&clock, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// Keys typed while the terminal is too small are dropped: none acts on a screen the player
// cannot see.
void ByteTerminal::takeInput(KeyQueue& keys) {
  KeyQueue unseen;
  // While too small, keys go into a throwaway queue, cleared after every chunk.
  KeyQueue& taken = tooSmall() ? unseen : keys;
  std::array<std::uint8_t, kChunk> chunk;
  for (int turn = 0; turn < kChunksPerTurn; ++turn) {
    std::size_t n = port_->read(chunk);
    if (n == 0) return;
    decoder_.feed(std::span(chunk.data(), n), now(), taken);
    unseen.clear();
    // A short read means nothing more is waiting. A full chunk may have more behind it, up to 64
    // chunks (32768 bytes) a call.
    if (n < chunk.size()) return;
  }
}

// A disturbed screen (first, so that keys are taken at the size the player sees), input that
// has arrived, the drawn blink's next half, and a pending Escape whose time is up.
void ByteTerminal::attend(KeyQueue& keys) {
  if (port_->disturbed()) {
    size_ = port_->size();
    // The screen's contents are unknown after a disturbance, so everything is drawn again, the
    // too-small message included.
    renderer_.invalidate();
    askingForRoom_ = false;
    paint();
  }
  takeInput(keys);
  if (blink_ == Blink::drawn && last_ && ansi::hasBlink(*last_) &&
      ansi::blinkShownAt(now()) != blinkShown_) {
    paint();
  }
  std::optional<Millis> due = decoder_.deadline();
  KeyQueue unseen;
  if (due && now() >= *due) decoder_.expire(now(), tooSmall() ? unseen : keys);
}

void ByteTerminal::waitForInput(std::optional<Millis> until, bool forKey) {
  if (blink_ == Blink::drawn && last_ && ansi::hasBlink(*last_)) {
    Millis change = ansi::nextBlinkChange(now());
    // The wait ends at the blink's next change, so the other half appears on time.
    until = until ? std::min(*until, change) : change;
  }
  port_->wait(until, forKey);
}

void ByteTerminal::sleepUntil(Millis deadline, KeyQueue& keys) {
  for (;;) {
    attend(keys);
    if (now() >= deadline) return;
    std::optional<Millis> due = decoder_.deadline();
    waitForInput(due ? std::min(*due, deadline) : deadline, false);
  }
}

void ByteTerminal::tell() {
  if (!last_ || !port_->announces()) return;
  port_->announce(announcement(heard_, *last_), screenText(*last_));
  // The next announcement is built against this screen.
  heard_ = *last_;
}

void ByteTerminal::pause() {
  tell();
}

void ByteTerminal::waitForKey(KeyQueue& keys) {
  tell();
  for (;;) {
    attend(keys);
    if (!keys.empty()) return;
    waitForInput(decoder_.deadline(), true);
  }
}

void ByteTerminal::pollKeys(KeyQueue& keys) {
  attend(keys);
}

void ByteTerminal::restore() {
  port_->end(renderer_.restoreBytes());
}

void ByteTerminal::finish(const Frame& last) {
  last_ = last;
  tell();
  std::string end;
  if (tooSmall()) {
    // The last screen cannot be shown at this size, so the terminal is only given back.
    end = renderer_.restoreBytes();
  } else {
    renderer_.drawEnd(last, end);
  }
  port_->end(end);
}

}  // namespace platform
