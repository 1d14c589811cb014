#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.hpp"
#include "fuzz/scratch_directory.hpp"
#include "kids/edition.hpp"
#include "kids/word_list.hpp"
#include "kids/word_list_file.hpp"
#include "kit/state.hpp"
#include "platform/dos_file.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/types/cp437.hpp"
#include "tests/bytes_read.hpp"

namespace {

using fuzz::check;

constexpr std::size_t kBufferBytes = 16384;  // the reader's buffer
// What reading /proc/self/io itself adds to the count of bytes read.
constexpr long kMeasureSlack = 4096;

// The raw lines of a DOS text file, as a plain model: a UTF-8 byte-order mark skipped, Ctrl-Z the
// end, CR ends a line and swallows one LF after it, a lone LF ends a line. end[i] is the offset
// just past line i's end.
struct RawLines {
  std::vector<std::string> lines;
  std::vector<std::size_t> end;
};

RawLines rawLinesOf(std::string_view file) {
  RawLines model;
  std::size_t position = file.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  std::string_view text = file.substr(0, file.find('\x1A'));
  while (position < text.size()) {
    std::size_t lineEnd = text.find_first_of("\r\n", position);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    model.lines.emplace_back(text.substr(position, lineEnd - position));
    position = lineEnd + 1;
    bool crLf = lineEnd < text.size() && text[lineEnd] == '\r' && position < text.size() &&
                text[position] == '\n';
    if (crLf) ++position;
    model.end.push_back(position);
  }
  return model;
}

// The length of the well-formed UTF-8 sequence at the front of bytes (the table of well-formed
// byte sequences: lead byte ranges and the range allowed for the byte after each), or 0.
std::size_t wellFormedLength(std::string_view bytes) {
  struct Form {
    unsigned char leadLow, leadHigh, secondLow, secondHigh;
    std::size_t length;
  };
  static constexpr Form kForms[] = {
      {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
      {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
      {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
  };
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (const Form& form : kForms) {
    if (byte(0) < form.leadLow || byte(0) > form.leadHigh) continue;
    if (bytes.size() < form.length) return 0;
    if (form.length > 1 && (byte(1) < form.secondLow || byte(1) > form.secondHigh)) return 0;
    for (std::size_t i = 2; i < form.length; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return form.length;
  }
  return 0;
}

char32_t codeOf(std::string_view sequence) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size()];
  for (char c : sequence.substr(1)) code = (code << 6) | (static_cast<unsigned char>(c) & 0x3F);
  return code;
}

// A kept line as it must read: the first cap characters decoded as UTF-8 when well formed,
// characters code page 437 lacks as '?'; else the first cap bytes as they are.
std::string expectedLine(std::string_view raw, std::size_t cap) {
  std::string text;
  std::string_view rest = raw;
  while (!rest.empty() && text.size() < cap) {
    std::size_t length = wellFormedLength(rest);
    if (length == 0) return std::string(raw.substr(0, cap));
    int glyph = platform::cp437Of(codeOf(rest.substr(0, length)));
    text += glyph < 0 ? '?' : static_cast<char>(glyph);
    rest.remove_prefix(length);
  }
  return text;
}

// Caps worth trying: none, one character, the word list's, the score file's and unlimited.
std::size_t capOf(std::uint8_t choice) {
  static constexpr std::size_t kCaps[] = {0, 1, 2, 3, 9, 16, 255, std::string::npos};
  return kCaps[choice % std::size(kCaps)];
}

// The reader alone: every line as the model says, within its cap, and no more of the file read
// than the lines asked for (plus one buffer).
void checkReader(const RawLines& model, std::size_t cap, std::size_t linesFirst) {
  platform::DosTextReader reader;
  long before = tests::bytesReadSoFar();
  check(reader.open("NOOSELET.LST") == platform::FileState::opened);
  std::string line;
  std::size_t count = 0;
  auto readOne = [&] {
    if (!reader.readLine(line, cap)) return false;
    check(count < model.lines.size());
    check(line.size() <= cap);
    check(line == expectedLine(model.lines[count], cap));
    check(reader.lineHeldNul() == (model.lines[count].find('\0') != std::string::npos));
    ++count;
    return true;
  };
  while (count < linesFirst && readOne()) {
  }
  if (before >= 0 && count > 0 && count == linesFirst) {
    long bound = static_cast<long>(model.end[count - 1] + kBufferBytes + 1) + kMeasureSlack;
    check(tests::bytesReadSoFar() - before <= bound);
  }
  while (readOne()) {
  }
  check(count == model.lines.size());
  check(!reader.readLine(line, cap) && line.empty());
}

// The word-list loader on the headless PC: the words the model gives, lines holding a NUL
// skipped, or the refusal to start when none is left.
void checkLoader(const RawLines& model) {
  std::vector<std::string> words;
  for (const std::string& raw : model.lines) {
    if (raw.find('\0') != std::string::npos) continue;
    std::string word = expectedLine(raw, kids::kMaxWordLength);
    for (char& c : word) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    bool hasLetter = word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
    if (hasLetter) words.push_back(word);
    if (words.size() == kids::kMaxWords) break;
  }
  bool refused = words.empty();

  kids::WordList wordList;
  kit::state = kit::KitState{};
  kit::state.setup.style = &kids::kEdition.kit;
  platform::headless::HeadlessPc machine;
  bool wentOn = false;
  int code = machine.run([&] {
    kids::loadWordList(wordList);
    wentOn = true;
  });
  check(wentOn == !refused);
  if (refused) {
    check(code == 0);
    return;
  }
  check(wordList.wordsLoaded == static_cast<int>(words.size()));
  for (std::size_t i = 0; i < words.size(); ++i) {
    check(wordList.words[i + 1] == words[i]);
    check(wordList.usedMark[i + 1] == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::makeScratchDirectory(argc, argv);
  return 0;
}

// The input: a byte choosing the line cap, a byte giving how many lines to read before the
// count of bytes read is checked, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);
  fuzz::InScratchDirectory inScratch;
  fuzz::writeFile("NOOSELET.LST", file);
  RawLines model = rawLinesOf(file);
  checkReader(model, capOf(data[0]), data[1]);
  checkLoader(model);
  return 0;
}
