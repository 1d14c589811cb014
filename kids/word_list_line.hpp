#pragma once
#include <string>

#include "platform/dos_file.hpp"

namespace kids {

enum class ListLine { end, word, notWord, notText };

// Reads the next line of a word-list file into line, upper-cased and cut to kMaxWordLength
// characters, and tells what it is: a word when it holds a letter A to Z, not text when it held
// a NUL byte (which no text line holds), not a word otherwise; end at the end of the file.
ListLine readListLine(platform::DosTextReader& reader, std::string& line);

}  // namespace kids
