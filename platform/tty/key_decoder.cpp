#include "platform/tty/key_decoder.hpp"

#include <algorithm>
#include <string_view>

#include "platform/cp437.hpp"

namespace platform::tty {

namespace {

constexpr std::uint8_t kEsc = 27;

// A key that arrives as a sequence: the bytes after ESC in their plain form (see formOf), and
// the scan code the key reports after its 0.
struct Form {
  std::string_view bytes;
  std::uint8_t scan;
};

// clang-format off
constexpr Form kForms[] = {
    // Cursor keys: xterm's CSI and SS3 forms, rxvt's shifted (ESC [ a) and control (ESC O a).
    {"[A", 72}, {"OA", 72}, {"[a", 72}, {"Oa", 72},      // Up
    {"[B", 80}, {"OB", 80}, {"[b", 80}, {"Ob", 80},      // Down
    {"[D", 75}, {"OD", 75}, {"[d", 75}, {"Od", 75},      // Left
    {"[C", 77}, {"OC", 77}, {"[c", 77}, {"Oc", 77},      // Right
    {"[H", 71}, {"OH", 71}, {"[1~", 71}, {"[7~", 71},    // Home
    {"[F", 79}, {"OF", 79}, {"[4~", 79}, {"[8~", 79},    // End
    {"[5~", 73}, {"[6~", 81}, {"[2~", 82}, {"[3~", 83},  // PgUp PgDn Ins Del
    // F1-F4: SS3, xterm's form with a modifier (ESC [ 1 ; 2 P), VT220, the Linux console.
    {"OP", 59}, {"[P", 59}, {"[11~", 59}, {"[[A", 59},
    {"OQ", 60}, {"[Q", 60}, {"[12~", 60}, {"[[B", 60},
    {"OR", 61}, {"[R", 61}, {"[13~", 61}, {"[[C", 61},
    {"OS", 62}, {"[S", 62}, {"[14~", 62}, {"[[D", 62},
    {"[15~", 63}, {"[[E", 63},                                              // F5
    {"[17~", 64}, {"[18~", 65}, {"[19~", 66}, {"[20~", 67}, {"[21~", 68},  // F6-F10
    {"[23~", 133}, {"[24~", 134},                                           // F11 F12
    // Alt and a letter or digit: ESC and the key, letters in lower case.
    {"q", 16}, {"w", 17}, {"e", 18}, {"r", 19}, {"t", 20},
    {"y", 21}, {"u", 22}, {"i", 23}, {"o", 24}, {"p", 25},
    {"a", 30}, {"s", 31}, {"d", 32}, {"f", 33}, {"g", 34},
    {"h", 35}, {"j", 36}, {"k", 37}, {"l", 38},
    {"z", 44}, {"x", 45}, {"c", 46}, {"v", 47}, {"b", 48}, {"n", 49}, {"m", 50},
    {"1", 120}, {"2", 121}, {"3", 122}, {"4", 123}, {"5", 124},
    {"6", 125}, {"7", 126}, {"8", 127}, {"9", 128}, {"0", 129},
};
// clang-format on

// What a byte does to the sequence held.
enum class Step { kExtends, kCompletes, kInterrupts };

bool isDigit(std::uint8_t b) {
  return b >= '0' && b <= '9';
}
bool isFinal(std::uint8_t b) {
  return b >= 0x40 && b <= 0x7E;
}
bool isPrintable(std::uint8_t b) {
  return b >= 0x20 && b <= 0x7E;
}

// X10 mouse reports (ESC [ M and three raw bytes) carry their payload outside the CSI grammar.
constexpr std::size_t kMouseLength = 6;
bool isMouse(std::span<const std::uint8_t> seq) {
  return seq.size() >= 3 && seq[1] == '[' && seq[2] == 'M';
}

// `seq` starts with ESC. CSI and SS3 run to their first byte 0x40-0x7E; rxvt's ESC [ n $ ends
// at the $; the Linux console's ESC [ [ takes one letter more; ESC and any other printable byte
// is an Alt key. A control or non-ASCII byte cannot belong to a sequence.
Step stepOf(std::span<const std::uint8_t> seq, std::uint8_t byte) {
  std::size_t n = seq.size();
  if (isMouse(seq)) return n + 1 == kMouseLength ? Step::kCompletes : Step::kExtends;
  if (!isPrintable(byte)) return Step::kInterrupts;
  if (n == 1) return byte == '[' || byte == 'O' ? Step::kExtends : Step::kCompletes;
  if (n == 2 && seq[1] == '[' && (byte == '[' || byte == 'M')) return Step::kExtends;
  if (n == 3 && seq[2] == '[') return Step::kCompletes;
  if (isFinal(byte)) return Step::kCompletes;
  bool rxvtNumber = seq[1] == '[' && n > 2 && std::all_of(seq.begin() + 2, seq.end(), isDigit);
  return byte == '$' && rxvtNumber ? Step::kCompletes : Step::kExtends;
}

// Room for a form: never longer than the sequence it comes from.
using FormText = std::array<char, 32>;

// The plain form of a whole sequence, without its ESC and any modifier: an Alt key in lower
// case; a CSI as its first parameter and final byte (what follows a ';' is a modifier, and a
// first parameter 1 before it only holds its place); rxvt's modifier finals $ ^ @ as ~; an SS3
// as its final byte alone. A mouse report has no form.
std::string_view formOf(std::span<const std::uint8_t> seq, FormText& text) {
  std::size_t n = 0;
  auto put = [&](std::uint8_t b) { text[n++] = static_cast<char>(b); };
  if (isMouse(seq)) return {};
  if (seq.size() == 2) {
    bool upper = seq[1] >= 'A' && seq[1] <= 'Z';
    put(upper ? static_cast<std::uint8_t>(seq[1] - 'A' + 'a') : seq[1]);
  } else if (seq[1] == 'O') {
    put('O');
    put(seq.back());
  } else if (seq[2] == '[') {
    for (std::uint8_t b : seq.subspan(1)) put(b);
  } else {
    auto params = seq.subspan(2, seq.size() - 3);
    auto first = params.subspan(0, std::find(params.begin(), params.end(), ';') - params.begin());
    std::uint8_t final = seq.back();
    bool modified = first.size() < params.size();
    if (!first.empty() && (final == '$' || final == '^' || final == '@')) final = '~';
    if (modified && final != '~' && first.size() == 1 && first[0] == '1') first = {};
    put('[');
    for (std::uint8_t b : first) put(b);
    put(final);
  }
  return {text.data(), n};
}

void pushForm(std::span<const std::uint8_t> seq, KeyQueue& keys) {
  FormText text;
  std::string_view form = formOf(seq, text);
  auto found = std::find_if(std::begin(kForms), std::end(kForms),
                            [&](const Form& f) { return f.bytes == form; });
  if (found != std::end(kForms)) keys.push(std::array<std::uint8_t, 2>{0, found->scan});
}

// The smallest character each UTF-8 length may carry; anything below is an overlong form.
constexpr char32_t kUtf8Smallest[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

KeyDecoder::KeyDecoder(Millis escapeTimeout) : escapeTimeout_(escapeTimeout) {
  static_assert(kMaxSequence <= std::tuple_size_v<FormText>);
}

void KeyDecoder::feed(std::span<const std::uint8_t> bytes, Millis at, KeyQueue& keys) {
  // A read that comes after the deadline finds the pending Escape already settled.
  expire(at, keys);
  for (std::uint8_t byte : bytes) take(byte, at, keys);
}

std::optional<Millis> KeyDecoder::deadline() const {
  if (length_ == 0) return std::nullopt;
  return lastAt_ + escapeTimeout_;
}

void KeyDecoder::expire(Millis now, KeyQueue& keys) {
  if (length_ > 0 && now >= lastAt_ + escapeTimeout_) settle(keys);
}

void KeyDecoder::take(std::uint8_t byte, Millis at, KeyQueue& keys) {
  if (length_ == 0) return takePlain(byte, at, keys);
  auto held = std::span<const std::uint8_t>(sequence_.data(), length_);
  switch (stepOf(held, byte)) {
    case Step::kInterrupts:
      settle(keys);
      return takePlain(byte, at, keys);
    case Step::kExtends:
      // Garbage that never ends is given up whole; what follows it is read afresh.
      if (length_ + 1 == kMaxSequence) {
        length_ = 0;
        return;
      }
      sequence_[length_++] = byte;
      lastAt_ = at;
      return;
    case Step::kCompletes:
      sequence_[length_++] = byte;
      pushForm(std::span<const std::uint8_t>(sequence_.data(), length_), keys);
      length_ = 0;
      return;
  }
}

// ESC alone is Escape; ESC O alone is Alt+O; any other unfinished sequence is dropped.
void KeyDecoder::settle(KeyQueue& keys) {
  if (length_ == 1) keys.pushCode(kEsc);
  if (length_ == 2) pushForm(std::span<const std::uint8_t>(sequence_.data(), length_), keys);
  length_ = 0;
}

void KeyDecoder::takePlain(std::uint8_t byte, Millis at, KeyQueue& keys) {
  if (utf8Due_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      utf8_ = (utf8_ << 6) | (byte & 0x3F);
      if (--utf8Due_ > 0) return;
      // Only characters above ASCII: CP437's glyphs for 1-31 and 127 would pose as control keys.
      int code = utf8_ >= kUtf8Smallest[utf8Length_] ? cp437Of(utf8_) : -1;
      if (code >= 0x80) keys.pushCode(static_cast<std::uint8_t>(code));
      return;
    }
    utf8Due_ = 0;
  }
  if (byte == kEsc) {
    sequence_[0] = byte;
    length_ = 1;
    lastAt_ = at;
  } else if (byte == 127) {
    keys.pushCode(8);
  } else if (byte > 0 && byte < 0x80) {
    keys.pushCode(byte);
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    utf8Length_ = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    utf8Due_ = utf8Length_ - 1;
    utf8_ = byte & (0x7F >> utf8Length_);
  }
}

}  // namespace platform::tty
