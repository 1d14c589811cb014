#include "kids/word_list_check.hpp"

#include "kids/word_list.hpp"
#include "kids/word_list_line.hpp"
#include "platform/dos_file.hpp"

namespace kids {

WordListCheck checkWordList(std::string_view path) {
  platform::DosTextReader reader;
  if (reader.open(path) != platform::FileState::opened) return {false, "cannot be read"};
  int words = 0;
  std::string line;
  for (ListLine kind; (kind = readListLine(reader, line)) != ListLine::end;) {
    if (kind == ListLine::notText) return {false, "is not a text file"};
    if (kind == ListLine::word) ++words;
  }
  if (reader.failed()) return {false, "cannot be read"};
  if (reader.nulAfterEnd()) return {false, "is not a text file"};
  if (words == 0) {
    return {false, "holds no word (each line must hold one word, spelled with the letters A to Z)"};
  }
  const std::string count = std::to_string(words) + (words == 1 ? " word" : " words");
  if (words <= kMaxWords) return {true, "holds " + count};
  return {true,
          "holds " + count + ", of which the first " + std::to_string(kMaxWords) + " are played"};
}

}  // namespace kids
