#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ansi/key_decoder.hpp"

namespace {

using platform::KeyQueue;
using platform::Millis;
using platform::ansi::KeyDecoder;

// Every second code an extended key may carry: the PC's cursor block, function keys, Alt with
// letters, digits and punctuation, and Shift, Ctrl and Alt with those keys, Backspace, Tab, Enter.
std::set<int> scans() {
  std::set<int> codes{3,   14,  15,  71,  72,  73,  75,  77,  79,  80,  81,  82,  83,  145,
                      146, 147, 148, 151, 152, 153, 154, 155, 157, 159, 161, 162, 163, 165};
  for (auto [first, last] :
       {std::pair{16, 28}, {30, 41}, {43, 53}, {59, 68}, {84, 113}, {115, 141}}) {
    for (int code = first; code <= last; ++code) codes.insert(code);
  }
  return codes;
}
const std::set<int> kScans = scans();

void check(bool ok) {
  if (!ok) std::abort();
}

// Pops every key: a plain code is never 0, and an extended key's scan code is a known one.
void drain(KeyQueue& keys) {
  check(keys.size() <= KeyQueue::kCapacity);
  while (!keys.empty()) {
    if (keys.pop() == 0) check(!keys.empty() && kScans.count(keys.pop()) == 1);
  }
}

// The input as the body of a terminal's answer: a control string (7-bit or 8-bit) holding its
// bytes (without control bytes and ST, which end it) after a first parameter, between two keys,
// gives the two keys alone however long it is and wherever it is cut: in one read, in two read
// after a busy moment, or in two with the clock passing between them with nothing read.
void checkAnswerDropped(std::span<const std::uint8_t> input, Millis at) {
  constexpr std::string_view kOpeners[] = {"\x1b]", "\x1bP", "\x1b_", "\x1b^",
                                           "\x1bX", "\x9d",  "\x90",  "\xc2\x9d"};
  std::string answer = "a";
  answer += kOpeners[input.size() % std::size(kOpeners)];
  answer += "1;";  // no answer is empty
  // The 8-bit ST ends no UTF-8 character it could belong to: before it, only ASCII.
  const bool eightBitEnd = input.size() % 3 == 2;
  for (std::uint8_t b : input) {
    bool ends = b < 0x20 || b == 0x7f || b == 0x9c || (eightBitEnd && b >= 0x80);
    if (!ends) answer += static_cast<char>(b);
  }
  answer += input.size() % 3 == 0 ? "\x07" : eightBitEnd ? "\x9c" : "\x1b\\";
  answer += 'z';
  // Past the opener and the first parameter's digit, which alone could be a key.
  const std::size_t cut = 4 + (input.empty() ? 0 : input[0] % (answer.size() - 4));
  const auto bytes = reinterpret_cast<const std::uint8_t*>(answer.data());
  for (int way = 0; way < 3; ++way) {
    KeyDecoder decoder;
    KeyQueue keys;
    if (way == 0) {
      decoder.feed({bytes, answer.size()}, at, keys);
    } else {
      decoder.feed({bytes, cut}, at, keys);
      if (way == 2) decoder.expire(at + 500, keys);
      decoder.feed({bytes + cut, answer.size() - cut}, at + 1000, keys);
    }
    check(keys.size() == 2 && keys.pop() == 'a' && keys.pop() == 'z');
  }
}

}  // namespace

// The input is a run of reads: a control byte (low four bits the read's length, 0 for the clock
// passing with nothing read; high four bits the milliseconds since the last, times four), then
// the bytes read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  KeyDecoder decoder;
  KeyQueue keys;
  Millis now = 0;
  while (!input.empty()) {
    std::uint8_t control = input[0];
    input = input.subspan(1);
    now += (control >> 4) * 4;
    std::size_t length = std::min<std::size_t>(control & 15, input.size());
    if (length == 0) {
      decoder.expire(now, keys);
    } else {
      decoder.feed(input.subspan(0, length), now, keys);
      input = input.subspan(length);
    }
    if (auto deadline = decoder.deadline()) check(*deadline > now);
    drain(keys);
  }
  decoder.expire(now + 1000, keys);
  check(!decoder.deadline());
  drain(keys);
  // A BEL ends any answer still open; then a key is that key.
  const std::uint8_t belH[] = {0x07, 'H'};
  decoder.feed(belH, now + 1001, keys);
  if (keys.size() == 2) check(keys.pop() == 0x07);
  check(keys.size() == 1 && keys.pop() == 'H');
  checkAnswerDropped({data, size}, now);
  return 0;
}
