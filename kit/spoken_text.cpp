/*
 * Builds what a screen reader says for marked-up prompts and spaced-out headings. spokenMarkup
 * scans left to right, turning angle-bracketed keys into spoken names through sayKey and
 * collapsing blanks. spokenLetterSpaced joins a spaced word into one.
 */
#include "kit/spoken_text.hpp"

#include <algorithm>
#include <cctype>

namespace kit {

namespace {

bool isLetter(char ch) {
  return std::isalpha(static_cast<unsigned char>(ch)) != 0;
}

bool isAlnum(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) != 0;
}

// A key of one character, named first when it starts the word it stands for ("<W>ord"), after a
// pause from what leads to it.
void sayKey(std::string& out, char key, char next) {
  // Trace of "<W>ord" after "Press Choice ": next is 'o', a letter. The trailing blank goes, and
  // 'e' is alphanumeric, so ": W, W" is added, and the "ord" that follows gives "Press Choice: W,
  // Word".
  bool startsWord = isLetter(next);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  bool first = out.empty();
  if (!first) out += startsWord && isAlnum(out.back()) ? ": " : " ";
  out += key;
  if (startsWord) {
    out += ", ";
    out += key;
  } else if (first) {
    out += ',';
  }
}

std::string trimmedBlanks(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string spokenMarkup(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Turns " - - " into a sentence break, so "Word - - <M>enu" goes on as "Word. M, Menu".
    if (text.substr(i).starts_with(" - - ")) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      out += ". ";
      i += 5;
      continue;
    }
    std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      if (text[i] != ' ' || (!out.empty() && out.back() != ' ')) out += text[i];
      ++i;
      continue;
    }
    std::string_view key = text.substr(i + 1, close - i - 1);
    char next = close + 1 < text.size() ? text[close + 1] : ' ';
    if (key.size() == 1) {
      sayKey(out, key[0], next);
    } else if (key.size() == 3 && key[1] == '-') {
      out += key[0];
      out += " to ";
      out += key[2];
    } else {
      out += key;
    }
    i = close + 1;
  }
  return trimmedBlanks(out);
}

std::string spokenLetterSpaced(std::string_view text) {
  std::string_view word = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  word = word.substr(0, word.find_last_not_of(' ') + 1);
  // Fewer than three characters cannot be two letters parted by a blank, so such text is not taken
  // as spaced.
  if (word.size() < 3) return "";
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Even places must be letters and odd places blanks. The first letter is upper-cased and the
    // rest lower-cased, so "I N S" gives "Ins".
    if (i % 2 == 1 ? word[i] != ' ' : !isLetter(word[i])) return "";
    if (i % 2 == 0) {
      out += static_cast<char>(out.empty() ? std::toupper(static_cast<unsigned char>(word[i]))
                                           : std::tolower(static_cast<unsigned char>(word[i])));
    }
  }
  return out;
}

}  // namespace kit
