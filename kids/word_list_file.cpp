#include "kids/word_list_file.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "kids/edition.hpp"
#include "kids/word_list.hpp"
#include "kids/word_list_line.hpp"
#include "kit/cues.hpp"
#include "kit/keys.hpp"
#include "platform/dos_file.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

constexpr int kRefusalMs = 4000;
// The longest name that keeps every line of the refusals on its row: a line of 80 characters
// would wrap, and the screen would scroll its first lines away.
constexpr std::size_t kMaxShownName = 42;
constexpr std::string_view kCut = "...";

// A name too long for the refusals keeps its end, which names the file itself.
std::string shownName(const std::string& name) {
  if (name.size() <= kMaxShownName) return name;
  return std::string(kCut) + name.substr(name.size() - (kMaxShownName - kCut.size()));
}

enum class ListPlace { nowhere, currentDirectory, withProgram };

// Where the list is looked for, in order: the current directory, as the program tells the
// user; beside the program; the data directory of the tree it is installed in, found from the
// program's own place so that the tree may be unpacked anywhere.
ListPlace openWordList(platform::DosTextReader& reader, std::string_view name) {
  if (reader.open(name) == platform::FileState::opened) return ListPlace::currentDirectory;
  const std::string program = platform::programDirectory();
  if (program.empty()) return ListPlace::nowhere;
  const std::string directories[] = {program, program + GALLOWS_DATA_FROM_PROGRAM};
  const bool found = std::ranges::any_of(directories, [&](const std::string& dir) {
    return reader.open(name, dir) == platform::FileState::opened;
  });
  return found ? ListPlace::withProgram : ListPlace::nowhere;
}

// The refusal to start: each line on every second row from row 2, in the colours of start-up,
// then the buzz, a pause to read it, and the end with exit code 1, so that a script can tell.
[[noreturn]] void refuseToStart(std::span<const std::string> lines) {
  platform::clearScreen();
  for (const std::string& line : lines) {
    platform::endLine();
    platform::writeText(line);
    platform::endLine();
  }
  kit::buzzCue();
  platform::delay(kRefusalMs);
  platform::endProgram(1);
}

[[noreturn]] void refuseMissingList(const std::string& name) {
  const std::string lines[] = {
      "Program unable to locate " + name,
      "This is the default dictionary for the program",
      "NOOSELET.EXE and " + name + " must be in the same",
      "directory and run from that directory",
      "PROGRAM ABORTED",
  };
  refuseToStart(lines);
}

// A list without a single word would leave nothing to play.
[[noreturn]] void refuseWordlessList(const std::string& name) {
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

void loadWordList(WordList& list) {
  const bool named = platform::argCount() >= 1;
  std::string name(named ? platform::arg(1) : kWordListFile);
  kit::upcaseText(name);
  list.fileName = shownName(platform::cp437FromFileText(name));

  platform::DosTextReader reader;
  const ListPlace place = openWordList(reader, name);
  if (place == ListPlace::nowhere) refuseMissingList(list.fileName);
  list.cameWithProgram = !named && place == ListPlace::withProgram;
  list.wordsLoaded = 0;
  std::string line;
  for (ListLine kind;
       list.wordsLoaded < kMaxWords && (kind = readListLine(reader, line)) != ListLine::end;) {
    if (kind != ListLine::word) continue;
    int entry = ++list.wordsLoaded;
    list.words[entry] = line;
    list.usedMark[entry] = 0;
  }
  if (list.wordsLoaded == 0) refuseWordlessList(list.fileName);
}

}  // namespace kids
