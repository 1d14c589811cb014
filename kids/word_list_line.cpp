#include "kids/word_list_line.hpp"

#include <algorithm>
#include <cstdint>

#include "kids/word_list.hpp"
#include "kit/keys.hpp"
#include "play/letters.hpp"

namespace kids {

ListLine readListLine(platform::DosTextReader& reader, std::string& line) {
  if (!reader.readLine(line, kMaxWordLength)) return ListLine::end;
  if (reader.lineHeldNul()) return ListLine::notText;
  kit::upcaseText(line);
  // A line that holds no letter A to Z could never be won, or would be won before a key is
  // pressed, so it is no word.
  const bool word = std::ranges::any_of(
      line, [](char c) { return play::isGuessLetter(static_cast<std::uint8_t>(c)); });
  return word ? ListLine::word : ListLine::notWord;
}

}  // namespace kids
