#include "platform/ansi/key_decoder.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/types/cp437.hpp"

namespace platform::ansi {

namespace {

constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kBel = 7;
// The 8-bit controls a terminal may answer with: CSI, and ST and the control strings' openers
// (DCS, SOS, OSC, PM, APC).
constexpr char32_t kCsi = 0x9B;
constexpr char32_t kSt = 0x9C;
bool opensString8(char32_t c) {
  return c == 0x90 || c == 0x98 || c == 0x9D || c == 0x9E || c == 0x9F;
}

// What a key gives, as the PC's BIOS gives it: an ASCII code, an extended key (0 and its second
// code), or nothing.
using Code = int;
constexpr Code kNothing = -1;
constexpr Code ext(int second) {
  return 0x100 | second;
}

// The columns of a key's codes, chosen as the BIOS does: Alt over Ctrl over Shift.
enum Column { kNormal, kShift, kCtrl, kAlt };

// A key: the forms its bytes take after ESC, with any modifier taken out (see parse; a printable
// or control character stands for itself, after ESC for Alt or in a CSI u report), and its codes
// alone and with Shift, Ctrl and Alt.
struct Key {
  std::array<std::string_view, 4> forms;
  std::array<Code, 4> codes;
};

// clang-format off
constexpr Key kKeys[] = {
    // Cursor block: xterm's CSI and SS3 forms, VT220's numbered ones.
    {{"[A", "OA"},         {ext(72), ext(72), ext(141), ext(152)}},  // Up
    {{"[B", "OB"},         {ext(80), ext(80), ext(145), ext(154)}},  // Down
    {{"[D", "OD"},         {ext(75), ext(75), ext(115), ext(155)}},  // Left
    {{"[C", "OC"},         {ext(77), ext(77), ext(116), ext(157)}},  // Right
    {{"[H", "OH", "[1~", "[7~"}, {ext(71), ext(71), ext(119), ext(151)}},  // Home
    {{"[F", "OF", "[4~", "[8~"}, {ext(79), ext(79), ext(117), ext(159)}},  // End
    {{"[5~"},              {ext(73), ext(73), ext(132), ext(153)}},  // PgUp
    {{"[6~"},              {ext(81), ext(81), ext(118), ext(161)}},  // PgDn
    {{"[2~"},              {ext(82), ext(82), ext(146), ext(162)}},  // Ins
    {{"[3~"},              {ext(83), ext(83), ext(147), ext(163)}},  // Del
    // F1-F12: SS3, xterm's form with a modifier (ESC [ 1 ; 2 P), VT220, the Linux console.
    {{"OP", "[P", "[11~", "[[A"}, {ext(59), ext(84), ext(94), ext(104)}},
    {{"OQ", "[Q", "[12~", "[[B"}, {ext(60), ext(85), ext(95), ext(105)}},
    {{"OR", "[R", "[13~", "[[C"}, {ext(61), ext(86), ext(96), ext(106)}},
    {{"OS", "[S", "[14~", "[[D"}, {ext(62), ext(87), ext(97), ext(107)}},
    {{"[15~", "[[E"},      {ext(63), ext(88), ext(98), ext(108)}},
    {{"[17~"},             {ext(64), ext(89), ext(99), ext(109)}},
    {{"[18~"},             {ext(65), ext(90), ext(100), ext(110)}},
    {{"[19~"},             {ext(66), ext(91), ext(101), ext(111)}},
    {{"[20~"},             {ext(67), ext(92), ext(102), ext(112)}},
    {{"[21~"},             {ext(68), ext(93), ext(103), ext(113)}},
    {{"[23~"},             {ext(133), ext(135), ext(137), ext(139)}},
    {{"[24~"},             {ext(134), ext(136), ext(138), ext(140)}},
    // Backspace (DEL or BS), Tab, Enter (CR, or LF as Ctrl+Enter sends it).
    {{"\x7f", "\b"},       {8, 8, 127, ext(14)}},
    {{"\t"},               {9, ext(15), ext(148), ext(165)}},
    {{"\r", "\n"},         {13, 13, 10, ext(28)}},
    // Letters: Ctrl gives the control code, Alt the key's scan code.
    {{"q", "Q"}, {'q', 'Q', 17, ext(16)}}, {{"w", "W"}, {'w', 'W', 23, ext(17)}},
    {{"e", "E"}, {'e', 'E', 5, ext(18)}},  {{"r", "R"}, {'r', 'R', 18, ext(19)}},
    {{"t", "T"}, {'t', 'T', 20, ext(20)}}, {{"y", "Y"}, {'y', 'Y', 25, ext(21)}},
    {{"u", "U"}, {'u', 'U', 21, ext(22)}}, {{"i", "I"}, {'i', 'I', 9, ext(23)}},
    {{"o", "O"}, {'o', 'O', 15, ext(24)}}, {{"p", "P"}, {'p', 'P', 16, ext(25)}},
    {{"a", "A"}, {'a', 'A', 1, ext(30)}},  {{"s", "S"}, {'s', 'S', 19, ext(31)}},
    {{"d", "D"}, {'d', 'D', 4, ext(32)}},  {{"f", "F"}, {'f', 'F', 6, ext(33)}},
    {{"g", "G"}, {'g', 'G', 7, ext(34)}},  {{"h", "H"}, {'h', 'H', 8, ext(35)}},
    {{"j", "J"}, {'j', 'J', 10, ext(36)}}, {{"k", "K"}, {'k', 'K', 11, ext(37)}},
    {{"l", "L"}, {'l', 'L', 12, ext(38)}},
    {{"z", "Z"}, {'z', 'Z', 26, ext(44)}}, {{"x", "X"}, {'x', 'X', 24, ext(45)}},
    {{"c", "C"}, {'c', 'C', 3, ext(46)}},  {{"v", "V"}, {'v', 'V', 22, ext(47)}},
    {{"b", "B"}, {'b', 'B', 2, ext(48)}},  {{"n", "N"}, {'n', 'N', 14, ext(49)}},
    {{"m", "M"}, {'m', 'M', 13, ext(50)}},
    // Digits and punctuation of the US layout, shifted forms beside them.
    {{"1", "!"}, {'1', '!', kNothing, ext(120)}}, {{"2", "@"}, {'2', '@', ext(3), ext(121)}},
    {{"3", "#"}, {'3', '#', kNothing, ext(122)}}, {{"4", "$"}, {'4', '$', kNothing, ext(123)}},
    {{"5", "%"}, {'5', '%', kNothing, ext(124)}}, {{"6", "^"}, {'6', '^', 30, ext(125)}},
    {{"7", "&"}, {'7', '&', kNothing, ext(126)}}, {{"8", "*"}, {'8', '*', kNothing, ext(127)}},
    {{"9", "("}, {'9', '(', kNothing, ext(128)}}, {{"0", ")"}, {'0', ')', kNothing, ext(129)}},
    {{"-", "_"}, {'-', '_', 31, ext(130)}},       {{"=", "+"}, {'=', '+', kNothing, ext(131)}},
    {{"[", "{"}, {'[', '{', 27, ext(26)}},        {{"]", "}"}, {']', '}', 29, ext(27)}},
    {{";", ":"}, {';', ':', kNothing, ext(39)}},  {{"'", "\""}, {'\'', '"', kNothing, ext(40)}},
    {{"`", "~"}, {'`', '~', kNothing, ext(41)}},  {{"\\", "|"}, {'\\', '|', 28, ext(43)}},
    {{",", "<"}, {',', '<', kNothing, ext(51)}},  {{".", ">"}, {'.', '>', kNothing, ext(52)}},
    {{"/", "?"}, {'/', '?', kNothing, ext(53)}},
};
// clang-format on

// What a byte does to the sequence held.
enum class Step { kExtends, kCompletes, kInterrupts, kOpensString };

bool isDigit(std::uint8_t b) {
  return b >= '0' && b <= '9';
}
bool isFinal(std::uint8_t b) {
  return b >= 0x40 && b <= 0x7E;
}
bool isPrintable(std::uint8_t b) {
  return b >= 0x20 && b <= 0x7E;
}
// ESC and one of these opens a control string (OSC, DCS, APC, PM, SOS), which terminals answer
// queries with; alone they are Alt keys.
bool opensString(std::uint8_t b) {
  return b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X';
}
// A CSI whose parameters start with one of these is a terminal's answer (device attributes
// CSI ? ... c and CSI > ... c, mode and cursor reports), never a key.
bool isPrivateMarker(std::uint8_t b) {
  return b >= '<' && b <= '?';
}

// X10 mouse reports (ESC [ M and three raw bytes) carry their payload outside the CSI grammar.
constexpr std::size_t kMouseLength = 6;
bool isMouse(std::span<const std::uint8_t> seq) {
  return seq.size() >= 3 && seq[1] == '[' && seq[2] == 'M';
}

// `seq` starts with ESC. CSI and SS3 run to their first byte 0x40-0x7E; rxvt's ESC [ n $ ends
// at the $; the Linux console's ESC [ [ takes one letter more; a string's opening byte and
// any byte after it but ESC open a control string, so that Alt with ] P _ ^ X is read only when
// nothing or ESC follows at once; ESC and any other printable byte, Backspace, Tab or Enter is
// an Alt key. Any other control or non-ASCII byte cannot belong to a sequence.
Step stepOf(std::span<const std::uint8_t> seq, std::uint8_t byte) {
  std::size_t n = seq.size();
  if (isMouse(seq)) return n + 1 == kMouseLength ? Step::kCompletes : Step::kExtends;
  // No answer starts with ESC: ESC there follows an Alt key.
  if (n == 2 && opensString(seq[1])) return byte == kEsc ? Step::kInterrupts : Step::kOpensString;
  // Alt with Backspace, Tab or Enter.
  if (n == 1 && (byte == 8 || byte == 9 || byte == 10 || byte == 13 || byte == 127)) {
    return Step::kCompletes;
  }
  if (!isPrintable(byte)) return Step::kInterrupts;
  if (n == 1) {
    return byte == '[' || byte == 'O' || opensString(byte) ? Step::kExtends : Step::kCompletes;
  }
  if (n == 2 && seq[1] == '[' && (byte == '[' || byte == 'M')) return Step::kExtends;
  if (n == 3 && seq[2] == '[') return Step::kCompletes;
  if (isFinal(byte)) return Step::kCompletes;
  bool rxvtNumber = seq[1] == '[' && n > 2 && std::all_of(seq.begin() + 2, seq.end(), isDigit);
  return byte == '$' && rxvtNumber ? Step::kCompletes : Step::kExtends;
}

// Room for a form: never longer than the sequence it comes from.
using FormText = std::array<char, 32>;

// A whole sequence read as a key's form and the modifier keys held with it.
struct Parsed {
  std::string_view form;
  int shift = 0, alt = 0, ctrl = 0;
};

// xterm's modifier parameter is 1 plus a mask: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta (taken as Alt).
constexpr int kLargestModifier = 16;
void applyModifier(int parameter, Parsed& key) {
  int mask = std::max(parameter - 1, 0);
  key.shift = mask & 1;
  key.alt = (mask & 2) != 0 || (mask & 8) != 0;
  key.ctrl = (mask & 4) != 0;
}

// The numbers of a CSI's first three parameters, and how many there are; an empty one is 0, and
// what follows a ':' within one (kitty's alternate keys) is left out.
int parametersOf(std::span<const std::uint8_t> params, std::array<int, 3>& numbers) {
  int count = 0;
  int value = 0;
  bool sub = false;
  for (std::uint8_t b : params) {
    if (b == ';') {
      if (count < 2) numbers[count++] = value;
      value = 0;
      sub = false;
    } else if (b == ':') {
      sub = true;
    } else if (isDigit(b) && !sub) {
      value = std::min(value * 10 + (b - '0'), 0xFFFF);
    }
  }
  numbers[count] = value;
  return count + 1;
}

// Reads a whole sequence, without its ESC:
// - ESC and one character is that character with Alt;
// - SS3 is its final byte, a number before it its modifier; rxvt's control-arrows ESC O a-d are the
// arrows with Ctrl;
// - the Linux console's ESC [ [ A-E are as they stand;
// - a CSI is its first parameter and final byte, the second parameter its modifier (a first
//   parameter 1 only holds its place before a letter); rxvt's finals $ ^ @ are ~ with Shift, Ctrl
//   and Ctrl+Shift, its ESC [ a-d the arrows with Shift, ESC [ Z is Shift+Tab; a key reported by
//   its character (CSI code ; modifier u, or xterm's CSI 27 ; modifier ; code ~) is that
//   character.
// A mouse report has no form.
Parsed parse(std::span<const std::uint8_t> seq, FormText& text) {
  Parsed key;
  std::size_t n = 0;
  auto put = [&](std::uint8_t b) { text[n++] = static_cast<char>(b); };
  auto done = [&] {
    key.form = {text.data(), n};
    return key;
  };
  if (isMouse(seq)) return key;
  if (seq.size() == 2) {
    key.alt = 1;
    put(seq[1]);
    return done();
  }
  std::uint8_t final = seq.back();
  bool rxvtArrow = final >= 'a' && final <= 'd';
  if (seq[1] == 'O') {
    if (seq.size() > 3) {
      std::array<int, 3> numbers{};
      parametersOf(seq.subspan(2, seq.size() - 3), numbers);
      applyModifier(numbers[0], key);
    }
    key.ctrl |= rxvtArrow;
    put('O');
    put(rxvtArrow ? static_cast<std::uint8_t>(final - 'a' + 'A') : final);
    return done();
  }
  if (seq[2] == '[') {
    for (std::uint8_t b : seq.subspan(1)) put(b);
    return done();
  }
  if (isPrivateMarker(seq[2])) return key;
  std::array<int, 3> numbers{};
  auto params = seq.subspan(2, seq.size() - 3);
  int count = parametersOf(params, numbers);
  if (count >= 2) applyModifier(numbers[1], key);
  // A cursor position report (CSI row ; column R) looks like xterm's F3 with a modifier
  // (CSI 1 ; 2-16 R): where the two meet, the key wins; every other row and column is a report.
  bool modifierRange = numbers[1] >= 2 && numbers[1] <= kLargestModifier;
  if (final == 'R' && count >= 2 && (numbers[0] != 1 || !modifierRange)) return key;
  bool byCharacter =
      (final == 'u' && count <= 2) || (final == '~' && count == 3 && numbers[0] == 27);
  if (byCharacter) {
    int character = final == 'u' ? numbers[0] : numbers[2];
    if (character > 0 && character < 0x80) put(static_cast<std::uint8_t>(character));
    return done();
  }
  if (final == 'Z') {
    key.shift = 1;
    put('\t');
    return done();
  }
  if (rxvtArrow) {
    key.shift = 1;
    final = static_cast<std::uint8_t>(final - 'a' + 'A');
  }
  auto first = params.subspan(0, std::find(params.begin(), params.end(), ';') - params.begin());
  if (!first.empty() && (final == '$' || final == '^' || final == '@')) {
    key.shift = final != '^';
    key.ctrl = final != '$';
    final = '~';
  }
  if (count >= 2 && final != '~' && first.size() == 1 && first[0] == '1') first = {};
  put('[');
  for (std::uint8_t b : first) put(b);
  put(final);
  return done();
}

Code codeOf(const Parsed& key) {
  auto found = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& k) {
    return std::find(k.forms.begin(), k.forms.end(), key.form) != k.forms.end();
  });
  if (key.form.empty() || found == std::end(kKeys)) return kNothing;
  Column column = key.alt ? kAlt : key.ctrl ? kCtrl : key.shift ? kShift : kNormal;
  return found->codes[column];
}

void pushKey(std::span<const std::uint8_t> seq, KeyQueue& keys) {
  FormText text;
  Code code = codeOf(parse(seq, text));
  if (code == kNothing) return;
  if (code & 0x100) {
    keys.push(std::array<std::uint8_t, 2>{0, static_cast<std::uint8_t>(code & 0xFF)});
  } else {
    keys.pushCode(static_cast<std::uint8_t>(code));
  }
}

// The smallest character each UTF-8 length may carry; anything below is an overlong form.
constexpr char32_t kUtf8Smallest[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

KeyDecoder::KeyDecoder(Millis escapeTimeout) : escapeTimeout_(escapeTimeout) {
  static_assert(kMaxSequence <= std::tuple_size_v<FormText>);
}

// Bytes read late, after a busy moment, came while what is pending waited: they continue it.
void KeyDecoder::feed(std::span<const std::uint8_t> bytes, Millis at, KeyQueue& keys) {
  for (std::uint8_t byte : bytes) take(byte, at, keys);
}

// A string and a skipped tail wait for their ends however long; only an ESC in a string, which
// may be the user's Escape as well as the start of ST, is settled in time.
std::optional<Millis> KeyDecoder::deadline() const {
  bool pending = length_ > 0 || (skipping_ == Skipping::controlString && stringEscape_);
  if (!pending) return std::nullopt;
  return lastAt_ + escapeTimeout_;
}

void KeyDecoder::expire(Millis now, KeyQueue& keys) {
  if (!deadline() || now < *deadline()) return;
  if (skipping_ == Skipping::controlString) {
    stopSkipping();
    backslashDue_ = true;
    return;
  }
  // What follows a sequence dropped unfinished is its tail, which no key sends alone.
  bool tailDue = length_ > 2 && !isMouse(std::span<const std::uint8_t>(sequence_.data(), length_));
  settle(keys);
  if (tailDue) skipping_ = Skipping::controlSequence;
}

void KeyDecoder::take(std::uint8_t byte, Millis at, KeyQueue& keys) {
  if (std::exchange(backslashDue_, false) && byte == '\\') return;
  if (skipping_ != Skipping::nothing) return skip(byte, at, keys);
  if (length_ == 0) return takePlain(byte, at, keys);
  auto held = std::span<const std::uint8_t>(sequence_.data(), length_);
  switch (stepOf(held, byte)) {
    case Step::kInterrupts:
      settle(keys);
      return takePlain(byte, at, keys);
    case Step::kOpensString:
      length_ = 0;
      skipping_ = Skipping::controlString;
      return skip(byte, at, keys);
    case Step::kExtends:
      // Longer than any key: a terminal's long answer, or garbage, passed over to its end.
      if (length_ + 1 == kMaxSequence) {
        length_ = 0;
        skipping_ = Skipping::controlSequence;
        return skip(byte, at, keys);
      }
      sequence_[length_++] = byte;
      lastAt_ = at;
      return;
    case Step::kCompletes:
      sequence_[length_++] = byte;
      pushKey(std::span<const std::uint8_t>(sequence_.data(), length_), keys);
      length_ = 0;
      return;
  }
}

// ESC alone is Escape; ESC O or ESC [ alone is Alt+O or Alt+[ (the 8-bit CSI alone is nothing);
// any other unfinished sequence is dropped.
void KeyDecoder::settle(KeyQueue& keys) {
  if (length_ == 1) keys.pushCode(kEsc);
  if (length_ == 2 && !eightBitCsi_) {
    pushKey(std::span<const std::uint8_t>(sequence_.data(), length_), keys);
  }
  length_ = 0;
}

void KeyDecoder::skip(std::uint8_t byte, Millis at, KeyQueue& keys) {
  lastAt_ = at;
  if (skipping_ == Skipping::controlString) return skipString(byte, at, keys);
  if (!isPrintable(byte)) {
    stopSkipping();
    return takePlain(byte, at, keys);
  }
  if (isFinal(byte) || ++skipped_ > kMaxSkipped) stopSkipping();
}

// A control string ends at BEL or ST: ESC and a backslash, or the 8-bit ST, alone or in UTF-8
// (C2 9C), never a byte of a UTF-8 character of the string's text.
void KeyDecoder::skipString(std::uint8_t byte, Millis at, KeyQueue& keys) {
  if (stringEscape_) {
    stopSkipping();
    if (byte == '\\') return;
    // Not ST: the ESC starts a sequence of its own.
    takePlain(kEsc, at, keys);
    return take(byte, at, keys);
  }
  bool st8 = byte == kSt && (stringUtf8Due_ == 0 || stringLast_ == 0xC2);
  if (byte == kBel || st8) return stopSkipping();
  if (byte == kEsc) {
    stringEscape_ = true;
    return;
  }
  // No answer holds another control byte: what was taken for one was not, and the byte is the
  // key it is, so that keys typed after a stray opener are not lost.
  if (byte < 0x20 || byte == 0x7F) {
    stopSkipping();
    return takePlain(byte, at, keys);
  }
  if ((byte & 0xC0) == 0x80 && stringUtf8Due_ > 0) {
    --stringUtf8Due_;
  } else {
    stringUtf8Due_ = byte > 0xF4 ? 0 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC2 ? 1 : 0;
  }
  stringLast_ = byte;
}

void KeyDecoder::stopSkipping() {
  skipping_ = Skipping::nothing;
  skipped_ = 0;
  stringEscape_ = false;
  stringUtf8Due_ = 0;
  stringLast_ = 0;
}

// An 8-bit control, as a byte or in UTF-8: CSI starts a sequence as ESC [ does, an opener a
// control string; the rest are nothing.
void KeyDecoder::takeControl(char32_t code, Millis at) {
  if (code == kCsi) {
    sequence_[0] = kEsc;
    sequence_[1] = '[';
    length_ = 2;
    eightBitCsi_ = true;
    lastAt_ = at;
  } else if (opensString8(code)) {
    skipping_ = Skipping::controlString;
    lastAt_ = at;
  }
}

void KeyDecoder::takePlain(std::uint8_t byte, Millis at, KeyQueue& keys) {
  if (utf8Due_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      utf8_ = (utf8_ << 6) | (byte & 0x3F);
      if (--utf8Due_ > 0) return;
      if (utf8_ < kUtf8Smallest[utf8Length_]) return;
      if (utf8_ < 0xA0) return takeControl(utf8_, at);
      // Only characters above ASCII: CP437's glyphs for 1-31 and 127 would pose as control keys.
      int code = cp437Of(utf8_);
      if (code >= 0x80) keys.pushCode(static_cast<std::uint8_t>(code));
      return;
    }
    utf8Due_ = 0;
  }
  if (byte == kEsc) {
    sequence_[0] = byte;
    length_ = 1;
    eightBitCsi_ = false;
    lastAt_ = at;
  } else if (byte >= 0x80 && byte < 0xA0) {
    takeControl(byte, at);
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

}  // namespace platform::ansi
