/*
 * Drives KeyDecoder with timed reads of terminal bytes and checks the key codes it puts in a
 * KeyQueue. Each table case is a list of reads. A read is fed with its clock time, or becomes an
 * expire call when it is empty. decode() runs a fresh decoder over the reads, drains the queue
 * after every read, and compares the collected codes with the expected ones. The cases cover plain
 * text, UTF-8 to CP437, CSI, SS3 and rxvt key sequences with modifiers, the escape timeout, and
 * terminal answers that must vanish; separate tests check the reported deadline, runaway
 * sequences, very long answers and a megabyte of random bytes.
 */
#include "platform/ansi/key_decoder.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace platform::ansi {
namespace {

// Bytes read at a time; no bytes means the clock reached `at` with nothing read (expire).
struct Read {
  // Clock time handed to feed or expire; only differences between times matter, measured against
  // the escape timeout, which the cases show to be 30 for a default decoder (a lone ESC is still
  // pending at 29 and becomes Escape at 30).
  Millis at;
  std::string bytes;
};

struct Case {
  const char* name;
  std::vector<Read> reads;
  // Expected codes in queue order; a key with no character shows as 0 followed by its second code,
  // so each such key takes two entries.
  std::vector<int> codes;
};

std::span<const std::uint8_t> bytesOf(const std::string& s) {
  // Views the string's own bytes without copying, so the span is valid only while s lives; each
  // call site uses it within the same statement.
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::vector<int> drain(KeyQueue& keys) {
  // Pops until empty() holds, so pop is never called on an empty queue, and keeps codes in the
  // order pop returns them.
  std::vector<int> codes;
  while (!keys.empty()) codes.push_back(keys.pop());
  return codes;
}

std::vector<int> decode(const std::vector<Read>& reads) {
  // A fresh decoder and queue per case, so no pending byte or open answer carries over from
  // another case.
  KeyDecoder decoder;
  KeyQueue keys;
  std::vector<int> codes;
  for (const Read& read : reads) {
    if (read.bytes.empty()) {
      // An empty read stands for time passing with no input: expire resolves whatever has waited
      // past its deadline at read.at, e.g. a lone ESC fed at 0 and expired at 30 becomes Escape
      // (27).
      decoder.expire(read.at, keys);
    } else {
      decoder.feed(bytesOf(read.bytes), read.at, keys);
    }
    // Draining after every read means the queue never holds more than one read's keys, and codes
    // are collected in the order they arose across reads.
    for (int code : drain(keys)) codes.push_back(code);
  }
  return codes;
}

std::vector<Read> at0(const std::string& bytes) {
  // One read at time 0 and no later expire, so anything still pending at the end yields nothing;
  // cases whose last ESC must resolve add an empty read 30 later, as the Alt+letter case does for
  // its final ESC P.
  return {{0, bytes}};
}

// "\033" is ESC; an octal escape ends after three digits, so "\0331" is ESC and '1'.
const Case kCases[] = {
    {"text and digits", at0("Hi z9!~ "), {'H', 'i', ' ', 'z', '9', '!', '~', ' '}},
    {"Enter, line feed, Tab, Backspace and Delete", at0("\r\n\t\b\x7f"), {13, 10, 9, 8, 8}},
    {"Ctrl+letters pass as themselves, NUL has no key",
     at0("\x01\x1a" + std::string(1, '\0')),
     {1, 26}},
    {"UTF-8 to CP437", at0("é Ç ü ñ ░"), {130, ' ', 128, ' ', 129, ' ', 164, ' ', 176}},
    {"a character outside CP437 is dropped", at0("a€b😀c"), {'a', 'b', 'c'}},
    {"a glyph CP437 keeps below 32 is not a control key", at0("☺♥x"), {'x'}},
    {"broken UTF-8 is dropped",
     at0("\xa9"
         "a\xc3"
         "b\xc0\xaf"
         "c\xe0\x80\xaf"
         "d\xff"),
     {'a', 'b', 'c', 'd'}},
    {"UTF-8 split across reads",
     {{0, "\xc3"}, {100, "\xa9"}, {101, "\xe2\x96"}, {102, "\x91"}},
     {130, 176}},

    {"xterm CSI cursor keys",
     at0("\033[A\033[B\033[D\033[C\033[H\033[F"),
     {0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79}},
    {"SS3 cursor keys and F1-F4",
     at0("\033OA\033OB\033OD\033OC\033OH\033OF\033OP\033OQ\033OR\033OS"),
     {0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79, 0, 59, 0, 60, 0, 61, 0, 62}},
    {"CSI n ~ editing keys",
     at0("\033[1~\033[7~\033[2~\033[3~\033[4~\033[8~\033[5~\033[6~"),
     {0, 71, 0, 71, 0, 82, 0, 83, 0, 79, 0, 79, 0, 73, 0, 81}},
    {"CSI n ~ F1-F6",
     at0("\033[11~\033[12~\033[13~\033[14~\033[15~\033[17~"),
     {0, 59, 0, 60, 0, 61, 0, 62, 0, 63, 0, 64}},
    {"F7-F10, the menu's A-D",
     at0("\033[18~\033[19~\033[20~\033[21~"),
     {0, 65, 0, 66, 0, 67, 0, 68}},
    {"F11 and F12", at0("\033[23~\033[24~"), {0, 133, 0, 134}},
    // Shift, Ctrl and Alt (xterm's modifier parameters 2, 5 and 3) with each key of the cursor
    // block and each function key: the BIOS's own second code for each.
    {"Up", at0("\033[1;2A\033[1;5A\033[1;3A"), {0, 72, 0, 141, 0, 152}},
    {"Down", at0("\033[1;2B\033[1;5B\033[1;3B"), {0, 80, 0, 145, 0, 154}},
    {"Left", at0("\033[1;2D\033[1;5D\033[1;3D"), {0, 75, 0, 115, 0, 155}},
    {"Right", at0("\033[1;2C\033[1;5C\033[1;3C"), {0, 77, 0, 116, 0, 157}},
    {"Home", at0("\033[1;2H\033[1;5H\033[1;3H\033[1;5~"), {0, 71, 0, 119, 0, 151, 0, 119}},
    {"End", at0("\033[1;2F\033[1;5F\033[1;3F\033[4;5~"), {0, 79, 0, 117, 0, 159, 0, 117}},
    {"PgUp", at0("\033[5;2~\033[5;5~\033[5;3~"), {0, 73, 0, 132, 0, 153}},
    {"PgDn", at0("\033[6;2~\033[6;5~\033[6;3~"), {0, 81, 0, 118, 0, 161}},
    {"Ins", at0("\033[2;2~\033[2;5~\033[2;3~"), {0, 82, 0, 146, 0, 162}},
    {"Del", at0("\033[3;2~\033[3;5~\033[3;3~"), {0, 83, 0, 147, 0, 163}},
    {"F1", at0("\033[1;2P\033[1;5P\033[1;3P"), {0, 84, 0, 94, 0, 104}},
    {"F2", at0("\033[1;2Q\033[1;5Q\033[1;3Q"), {0, 85, 0, 95, 0, 105}},
    {"F3", at0("\033[1;2R\033[1;5R\033[1;3R"), {0, 86, 0, 96, 0, 106}},
    {"F4", at0("\033[1;2S\033[1;5S\033[1;3S"), {0, 87, 0, 97, 0, 107}},
    {"F5", at0("\033[15;2~\033[15;5~\033[15;3~"), {0, 88, 0, 98, 0, 108}},
    {"F6", at0("\033[17;2~\033[17;5~\033[17;3~"), {0, 89, 0, 99, 0, 109}},
    {"F7", at0("\033[18;2~\033[18;5~\033[18;3~"), {0, 90, 0, 100, 0, 110}},
    {"F8", at0("\033[19;2~\033[19;5~\033[19;3~"), {0, 91, 0, 101, 0, 111}},
    {"F9", at0("\033[20;2~\033[20;5~\033[20;3~"), {0, 92, 0, 102, 0, 112}},
    {"F10", at0("\033[21;2~\033[21;5~\033[21;3~"), {0, 93, 0, 103, 0, 113}},
    {"F11", at0("\033[23;2~\033[23;5~\033[23;3~"), {0, 135, 0, 137, 0, 139}},
    {"F12", at0("\033[24;2~\033[24;5~\033[24;3~"), {0, 136, 0, 138, 0, 140}},
    {"SS3 F1-F4 with a modifier", at0("\033O2P\033O5S"), {0, 84, 0, 97}},
    {"Alt over Ctrl over Shift, Meta as Alt",
     at0("\033[1;7A\033[1;6A\033[1;4A\033[1;9A\033[1;8P"),
     {0, 152, 0, 141, 0, 152, 0, 152, 0, 104}},

    {"Alt+Backspace, as DEL or BS", at0("\033\x7f\033\b"), {0, 14, 0, 14}},
    {"Alt+Enter, Alt+Tab", at0("\033\r\033\n\033\t"), {0, 28, 0, 28, 0, 165}},
    {"Shift+Tab", at0("\033[Z"), {0, 15}},
    {"Ctrl+Tab and Alt+Shift+Tab", at0("\033[1;5Z\033[1;4Z"), {0, 148, 0, 165}},
    {"Alt with punctuation",
     at0("\033[\033]\033;\033'\033`\033\\\033,\033.\033/\033-\033="),
     {0, 26, 0, 27, 0, 39, 0, 40, 0, 41, 0, 43, 0, 51, 0, 52, 0, 53, 0, 130, 0, 131}},
    {"Alt with shifted punctuation and digits",
     at0("\033{\033}\033:\033\"\033~\033|\033<\033>\033?\033_\033+\033!\033)"),
     {0,  26, 0,  27, 0,  39, 0,   40, 0,   41, 0,   43, 0,
      51, 0,  52, 0,  53, 0,  130, 0,  131, 0,  120, 0,  129}},
    {"keys reported by their character (CSI u)",
     at0("\033[9;5u\033[13;5u\033[127;5u\033[13;3u\033[97;5u\033[97;3u\033[97;2u\033[49;3u"),
     {0, 148, 10, 127, 0, 28, 1, 0, 30, 'A', 0, 120}},
    {"keys reported by their character (xterm's other keys)",
     at0("\033[27;5;9~\033[27;2;9~\033[27;5;13~\033[27;3;127~\033[27;5;50~\033[27;5;49~x"),
     {0, 148, 0, 15, 10, 0, 14, 0, 3, 'x'}},
    {"Linux console F1-F5",
     at0("\033[[A\033[[B\033[[C\033[[D\033[[E"),
     {0, 59, 0, 60, 0, 61, 0, 62, 0, 63}},
    {"rxvt shifted and control arrows",
     at0("\033[a\033[b\033[c\033[d\033Oa\033Ob\033Oc\033Od"),
     {0, 72, 0, 80, 0, 77, 0, 75, 0, 141, 0, 145, 0, 116, 0, 115}},
    {"rxvt Shift ($), Ctrl (^) and both (@)",
     at0("\033[2$\033[3^\033[5@\033[7$\033[11^\033[23$\033[24@\033[21^"),
     {0, 82, 0, 147, 0, 132, 0, 71, 0, 94, 0, 135, 0, 138, 0, 103}},

    {"Alt+letter in either case",
     {{0, "\033n\033N\033q\033m\033A\033L\033z\033P"}, {30, ""}},
     {0, 49, 0, 49, 0, 16, 0, 50, 0, 30, 0, 38, 0, 44, 0, 25}},
    {"Alt+digits", at0("\0331\0339\0330"), {0, 120, 0, 128, 0, 129}},
    {"Alt with a key that has no code", at0("\033 x"), {'x'}},

    {"a sequence split across reads",
     {{0, "\033"}, {5, "["}, {6, "1;"}, {7, "5"}, {8, "A"}},
     {0, 141}},
    {"a sequence read a byte at a time",
     {{0, "\033"}, {10, "["}, {20, "2"}, {30, "4"}, {40, "~"}},
     {0, 134}},
    {"keys across a read boundary",
     {{0, "x\033[1"}, {1, "5~y\033"}, {2, "OQ"}},
     {'x', 0, 63, 'y', 0, 60}},

    {"ESC then [ 20 ms later starts a sequence", {{0, "\033"}, {20, "["}, {25, "A"}}, {0, 72}},
    {"ESC is still pending at 29 ms", {{0, "\033"}, {29, ""}, {29, "a"}}, {0, 30}},
    {"ESC alone for 30 ms is Escape", {{0, "\033"}, {30, ""}, {31, "a"}}, {27, 'a'}},
    // After a busy moment the bytes read at once may have come in time: they go together.
    {"ESC and a letter read together late are Alt and the letter",
     {{0, "\033"}, {40, "a"}},
     {0, 30}},
    {"ESC ESC: the first is Escape", at0("\033\033[A\033\033"), {27, 0, 72, 27}},
    {"ESC and another control byte: Escape and the byte", at0("\033\x01"), {27, 1}},
    {"ESC O alone is Alt+O", {{0, "\033O"}, {30, ""}}, {0, 24}},
    {"the wait restarts with each byte of a sequence",
     {{0, "\033"}, {20, "["}, {49, ""}, {49, "D"}},
     {0, 75}},
    {"an unfinished sequence is dropped at the deadline, its tail with it",
     {{0, "\033[1;"}, {30, ""}, {31, "5A"}, {32, "x"}},
     {'x'}},
    {"ESC [ alone is Alt+[", {{0, "\033["}, {30, ""}}, {0, 26}},

    {"unknown sequences are dropped whole",
     at0("a\033[200~b\033[201~c\033[<0;12;5Md\033[M !!e\033[I\033[Of\033[?1;2cg\033[12;40Rh"
         "\033[99~i\033[6nj\033OZk\033[[Zl\033[?2004$ym"),
     {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm'}},
    {"a mouse report's raw bytes are not text", at0("\033[M\033\xc3\x7fn"), {'n'}},
    {"a sequence cut by a control byte is dropped, the byte kept", at0("\033[12\ra"), {13, 'a'}},

    // A terminal's answers to queries, sent by others' programs through the same terminal.
    {"colour answers, ended by BEL or ST",
     at0("a\033]11;rgb:0000/0000/aaaa\007b\033]4;1;rgb:aa/00/00\033\\c"),
     {'a', 'b', 'c'}},
    {"DCS, APC, PM and SOS strings",
     at0("a\033P1$r0m\033\\b\033_Gi=1;OK\033\\c\033^note\033\\d\033Xsos\007e\033]\007f"),
     {'a', 'b', 'c', 'd', 'e', 'f'}},
    {"an answer split across reads",
     {{0, "\033]11;rgb:00"}, {10, "00/0000/"}, {20, "aaaa\033"}, {25, "\\q"}},
     {'q'}},
    {"ESC in a string not followed by \\ ends it and starts a key",
     at0("\033]0;t\033[Az"),
     {0, 72, 'z'}},
    {"ESC and a string's opening byte alone are Alt keys",
     {{0, "\033]"}, {30, ""}, {31, "\033P"}, {61, ""}, {62, "\033X"}, {92, ""}},
     {0, 27, 0, 25, 0, 45}},
    // However an answer is cut, and however late its parts are read, none of it is typed.
    {"an answer cut for longer than the escape timeout",
     {{0, "a\033]11;rgb"}, {29, ":0"}, {59, ""}, {500, "0/0/a"}, {900, ""}, {901, "\007b"}},
     {'a', 'b'}},
    {"an answer cut in its ST", {{0, "a\033]0;t\033"}, {30, ""}, {100, "\\b"}}, {'a', 'b'}},
    {"an answer read late, after a busy moment",
     {{0, "a\033]11;rgb"}, {100, ":0\007b"}},
     {'a', 'b'}},
    {"a cursor report cut for longer than the escape timeout",
     {{0, "a\033[12;4"}, {30, ""}, {100, "0Rb"}},
     {'a', 'b'}},
    {"8-bit answers",
     at0("a\x9d"
         "11;rgb:0/0/a\x9c"
         "b\x9b"
         "12;40Rc\x9b?1;2cd\x90"
         "1$r\x9c"
         "e"),
     {'a', 'b', 'c', 'd', 'e'}},
    {"8-bit answers in UTF-8",
     at0("a\xc2\x9d"
         "0;t\xc2\x9c"
         "b\xc2\x9b"
         "12;40Rc"),
     {'a', 'b', 'c'}},
    {"a title's UTF-8 text, whose bytes may be 0x9C, does not end it",
     at0("a\033]0;\xe2\x80\x9cq\xe2\x80\x9d\007b"),
     {'a', 'b'}},
    {"a control byte ends what was taken for an answer, as the key it is",
     at0("\x9d"
         "1;x\x7f"
         "3\r\x9d"
         "y\x18z"),
     {8, '3', 13, 24, 'z'}},
    {"the 8-bit CSI alone is nothing", {{0, "a\x9b"}, {30, ""}, {31, "b"}}, {'a', 'b'}},
    {"device attributes, however long",
     at0("a\033[?64;1;2;6;9;15;16;17;18;21;22;28;29cb\033[>41;380;0cc"),
     {'a', 'b', 'c'}},
    {"private answers that look like keys", at0("\033[?97u\033[?1;2R\033[>1;5Aq"), {'q'}},
    // F3 with Shift and Ctrl (CSI 1;2R, CSI 1;5R) are also the cursor at row 1, columns 2 and 5.
    {"cursor position reports, except where they are F3's forms",
     at0("a\033[12;40Rb\033[1;80Rc\033[1;1Rd\033[1;2R\033[1;5R"),
     {'a', 'b', 'c', 'd', 0, 86, 0, 96}},
};

// Parameterized fixture: each kCases entry becomes its own test.
class KeyDecoderTable : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoderTable, DecodesToDosCodes) {
  // Compares the whole list, so a missing, extra or reordered code fails the case.
  EXPECT_EQ(decode(GetParam().reads), GetParam().codes);
}

// Names each instance after its case; gtest accepts only letters, digits and underscores in a test
// name, so every other character becomes '_', e.g. "F11 and F12" gives F11_and_F12.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDecoderTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // The cast to unsigned char is needed because isalnum is undefined
                             // for negative values other than EOF, and a plain char may be
                             // negative.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// With a timeout of 50, each byte of an unfinished sequence moves the deadline to its own time
// plus 50: ESC at 100 gives 150, '[' at 120 gives 170, and the final 'A' completes the key, so
// nothing is pending.
TEST(KeyDecoder, ReportsTheDeadlineOfWhatIsPending) {
  KeyDecoder decoder(50);
  KeyQueue keys;
  // Nothing has been fed yet, so there is no deadline.
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  decoder.feed(bytesOf("\033"), 100, keys);
  EXPECT_EQ(decoder.deadline(), 150);
  decoder.feed(bytesOf("["), 120, keys);
  EXPECT_EQ(decoder.deadline(), 170);
  decoder.feed(bytesOf("A"), 130, keys);
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  EXPECT_EQ(drain(keys), (std::vector<int>{0, 72}));
}

// Ten thousand ';' after ESC [ make a sequence that never ends; the decoder must give it up so
// that the next ESC [ B is read as a fresh key, followed by 'q'.
TEST(KeyDecoder, GivesUpARunawaySequenceAndReadsOn) {
  KeyDecoder decoder;
  KeyQueue keys;
  decoder.feed(bytesOf("\033[" + std::string(10000, ';')), 0, keys);
  // Whatever the runaway produced is discarded; only what follows it is checked.
  drain(keys);
  decoder.feed(bytesOf("\033[Bq"), 1, keys);
  EXPECT_EQ(drain(keys), (std::vector<int>{0, 80, 'q'}));
}

// An answer is dropped whole however long it runs, in one read or many.
TEST(KeyDecoder, DropsAnAnswerWholeHoweverLong) {
  KeyDecoder decoder;
  KeyQueue keys;
  decoder.feed(bytesOf("a\033]" + std::string(100000, ';') + "q\033\\b"), 0, keys);
  EXPECT_EQ(drain(keys), (std::vector<int>{'a', 'b'}));
  // An 8-bit OSC opener alone, then 100 reads of 1000 'x' each, then a BEL that closes the answer;
  // only the 'c' after the BEL is a key.
  decoder.feed(bytesOf("\x9d"), 1, keys);
  for (int part = 0; part < 100; ++part) decoder.feed(bytesOf(std::string(1000, 'x')), 2, keys);
  decoder.feed(bytesOf("\007c"), 3, keys);
  EXPECT_EQ(drain(keys), (std::vector<int>{'c'}));
}

TEST(KeyDecoder, SurvivesAMegabyteOfRandomBytes) {
  // A fixed seed makes every run feed the same bytes, so a failure repeats.
  std::mt19937 random(1993);
  KeyDecoder decoder;
  KeyQueue keys;
  Millis now = 0;
  std::vector<std::uint8_t> chunk;
  // Runs until at least 1 << 20 = 1048576 bytes have been fed, in chunks of 1 to 300 bytes.
  for (int total = 0; total < (1 << 20); total += static_cast<int>(chunk.size())) {
    chunk.resize(std::uniform_int_distribution<int>(1, 300)(random));
    // Escapes and sequence bytes often enough to reach every state, not only plain text.
    for (std::uint8_t& b : chunk) {
      int pick = std::uniform_int_distribution<int>(0, 9)(random);
      // Of ten equal picks, one gives ESC (27), one a byte from "[O;1~$M" and the other eight any
      // byte, so about one byte in ten is ESC.
      b = pick == 0 ? 27 : pick == 1 ? "[O;1~$M"[random() % 7] : random() & 0xFF;
    }
    // Time advances 0 to 40 per chunk, so some chunks arrive within the escape timeout and some
    // past it.
    now += std::uniform_int_distribution<int>(0, 40)(random);
    decoder.feed(chunk, now, keys);
    // The queue must stay within its capacity even after several undrained chunks; ASSERT stops
    // the run at the first breach.
    ASSERT_LE(keys.size(), KeyQueue::kCapacity);
    // Draining only half the time lets keys pile up across chunks, which exercises the capacity
    // bound above.
    if (random() % 2) drain(keys);
  }
  // A BEL ends any answer still open, then keys are keys.
  decoder.expire(now + 1000, keys);
  // Expires far past any deadline and throws away what that flushes, so only the final feed's keys
  // are checked.
  drain(keys);
  decoder.feed(bytesOf("\007H"), now + 1001, keys);
  std::vector<int> last = drain(keys);
  ASSERT_FALSE(last.empty());
  // Earlier codes in last depend on the random state, but 'H' must come out last.
  EXPECT_EQ(last.back(), 'H');
}

}  // namespace
}  // namespace platform::ansi
