#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "kids/edition.hpp"
#include "kids/word_list.hpp"
#include "kit/cues.hpp"
#include "kit/keys.hpp"
#include "platform/dos_file.hpp"
#include "platform/pc.hpp"
#include "play/letters.hpp"

namespace kids {

namespace {

constexpr int kRefusalMs = 4000;

// Where the list is looked for, in order: the current directory, as the program tells the
// user; beside the program; where it is installed.
bool openWordList(platform::DosTextReader& reader, std::string_view name) {
  const std::string directories[] = {"", platform::programDirectory(), GALLOWS_DATA_DIR};
  return std::ranges::any_of(directories,
                             [&](const std::string& dir) { return reader.open(name, dir); });
}

// A line that holds no letter A to Z could never be won, or would be won before a key is
// pressed, so it is no word.
bool isWord(std::string_view line) {
  return std::ranges::any_of(
      line, [](char c) { return play::isGuessLetter(static_cast<std::uint8_t>(c)); });
}

// The refusal to start: each line on every second row from row 2, in the colours of start-up,
// then the buzz, a pause to read it, and the end.
[[noreturn]] void refuseToStart(std::span<const std::string> lines) {
  platform::clearScreen();
  for (const std::string& line : lines) {
    platform::endLine();
    platform::writeText(line);
    platform::endLine();
  }
  kit::buzzCue();
  platform::delay(kRefusalMs);
  platform::endProgram(0);
}

[[noreturn]] void refuseMissingList() {
  const std::string& name = wordList.fileName;
  const std::string lines[] = {
      "Program unable to locate " + name,
      "This is the default dictionary for the program",
      "NOOSELET.EXE and " + name + " must be in the same",
      "directory and run from that directory",
      "PROGRAM ABORTED",
  };
  refuseToStart(lines);
}

// A list without a single word, or a binary file, would leave nothing to play.
[[noreturn]] void refuseWordlessList() {
  const std::string& name = wordList.fileName;
  const std::string lines[] = {
      "Program found no words in " + name,
      "This is the default dictionary for the program",
      "Each line of " + name + " must hold one word",
      "spelled with the letters A to Z",
      "PROGRAM ABORTED",
  };
  refuseToStart(lines);
}

}  // namespace

void loadWordList() {
  std::string name(platform::argCount() >= 1 ? platform::arg(1) : kEdition.wordListFile);
  kit::upcaseText(name);
  wordList.fileName = platform::cp437FromFileText(name);

  platform::DosTextReader reader;
  if (!openWordList(reader, name)) refuseMissingList();
  wordList.wordsLoaded = 0;
  std::string line;
  while (wordList.wordsLoaded < kMaxWords && reader.readLine(line, kMaxWordLength)) {
    if (reader.sawNul()) refuseWordlessList();
    kit::upcaseText(line);
    if (!isWord(line)) continue;
    int entry = ++wordList.wordsLoaded;
    wordList.words[entry] = line;
    wordList.usedMark[entry] = 0;
  }
  if (wordList.wordsLoaded == 0) refuseWordlessList();
}

}  // namespace kids
