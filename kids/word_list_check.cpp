/*
 * Reads a word-list file through readListLine, as the game does, and tells whether the game would
 * take it, how many words it holds and which lines are skipped or cut. checkWordList gathers the
 * noted lines into runs through note, and checkReport turns the result into text with describe.
 * The file is read to its end even past the 500th word, so every line is counted.
 */
#include "kids/word_list_check.hpp"

#include "kids/word_list.hpp"
#include "kids/word_list_line.hpp"
#include "platform/dos_file.hpp"
#include "platform/types/printable.hpp"

namespace kids {

namespace {

// Adds line to the last run when it follows it with the same note, else starts a run.
void note(std::vector<NotedLines>& lines, int line, LineNote why) {
  if (!lines.empty() && lines.back().note == why && lines.back().last == line - 1) {
    lines.back().last = line;
  } else {
    lines.push_back({line, line, why});
  }
}

bool blank(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

WordListCheck checkWordList(std::string_view path) {
  platform::DosTextReader reader;
  // A file that cannot be opened is refused with no lines noted.
  if (reader.open(path) != platform::FileState::opened) return {false, "cannot be read", {}};
  WordListCheck check;
  int words = 0;
  int number = 0;
  std::string line;
  for (ListLine kind; (kind = readListLine(reader, line)) != ListLine::end;) {
    ++number;
    // One line holding a NUL refuses the whole file at once and drops the notes gathered so far.
    if (kind == ListLine::notText) return {false, "is not a text file", {}};
    if (kind == ListLine::word) ++words;
    // The count rises first, so the 501st word is itself noted pastTheLast. From then on every
    // line, blank or not, takes this branch.
    if (words > kMaxWords) {
      note(check.lines, number, LineNote::pastTheLast);
    } else if (kind == ListLine::notWord) {
      note(check.lines, number, blank(line) ? LineNote::blank : LineNote::noLetters);
    } else if (reader.lineCut()) {
      note(check.lines, number, LineNote::tooLong);
    }
  }
  // A read error or a NUL after the last line is found only after the loop, and either one still
  // refuses the file.
  if (reader.failed()) return {false, "cannot be read", {}};
  if (reader.nulAfterEnd()) return {false, "is not a text file", {}};
  // A readable file with no words is refused, but it keeps its noted lines for the report.
  if (words == 0) {
    check.note = "holds no word (each line must hold one word, spelled with the letters A to Z)";
    return check;
  }
  check.taken = true;
  const std::string count = std::to_string(words) + (words == 1 ? " word" : " words");
  check.note = "holds " + count;
  // For example, 620 words give "holds 620 words, of which the first 500 are played".
  if (words > kMaxWords) {
    check.note += ", of which the first " + std::to_string(kMaxWords) + " are played";
  }
  return check;
}

std::string describe(const NotedLines& lines) {
  std::string text = lines.first == lines.last ? "line " + std::to_string(lines.first)
                                               : "lines " + std::to_string(lines.first) + " to " +
                                                     std::to_string(lines.last);
  switch (lines.note) {
    case LineNote::blank:
      return text + ": blank, skipped";
    case LineNote::noLetters:
      return text + ": no letter A to Z, skipped";
    case LineNote::tooLong:
      return text + ": longer than " + std::to_string(kMaxWordLength) +
             " characters, only the first " + std::to_string(kMaxWordLength) + " are played";
    case LineNote::pastTheLast:
      return text + ": past the " + std::to_string(kMaxWords) + "th word, skipped";
  }
  // Reached only when the note holds a value outside the enum.
  return text;
}

std::string checkReport(std::string_view name, const WordListCheck& check) {
  // Gives "NAME is not taken: it cannot be read." when refused and "NAME holds 3 words." when
  // taken, with the name made printable first.
  std::string report =
      platform::printable(name) + (check.taken ? " " : " is not taken: it ") + check.note + ".\n";
  for (const NotedLines& lines : check.lines) report += describe(lines) + "\n";
  return report;
}

}  // namespace kids
