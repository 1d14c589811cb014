#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// DOS text files: a carriage return ends a line and a line feed right after it belongs to the
// line end (a line feed alone is an ordinary character), Ctrl-Z ends the file, and lines are
// written ending CR LF. The programs name their files in capitals as DOS did; a name is matched
// ignoring case in its directory, so NOOSELET.LST finds nooselet.lst.
//
// Text is read per line: as UTF-8 where the line's kept characters are valid UTF-8 (accented
// letters become their CP437 codes, characters CP437 lacks become '?'), otherwise as CP437
// bytes. A UTF-8 byte-order mark at the start of a file is skipped. Text is written as UTF-8.
namespace platform {

// Reads a DOS text file a line at a time through a fixed buffer: a line of any length and a
// file of any size cost the same memory, and nothing is read beyond the lines asked for.
class DosTextReader {
 public:
  DosTextReader() = default;
  DosTextReader(const DosTextReader&) = delete;
  DosTextReader& operator=(const DosTextReader&) = delete;
  ~DosTextReader();

  // Called by the word-list loader for each place it looks, and by the Top Ten for the score
  // file. Opens name (a path relative to directory, or to the current directory when directory
  // is empty; an absolute name ignores directory), matching each part of it exactly first, else
  // ignoring case. False when there is no such file, or it is not a regular file, or it cannot
  // be read.
  bool open(std::string_view name, std::string_view directory = {});

  // Called once for every line wanted: the next line as CP437, cut to maxLength characters;
  // the rest of a longer line is read past without being kept. False at the end of the file:
  // its real end, a Ctrl-Z, or a read error.
  bool readLine(std::string& line, std::size_t maxLength);

  // Called by the word-list loader after each line: true once a NUL byte has been read, which
  // marks a binary file rather than text.
  bool sawNul() const { return sawNul_; }

 private:
  bool fill();  // false when no byte is left to read
  int next();   // the next byte, or -1 at the end of the file

  int fd_ = -1;
  std::array<unsigned char, 16384> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  bool sawNul_ = false;
};

// Called by the readers of lines and by the word-list loader for a file name typed on the
// command line: the CP437 text of bytes, decoded as UTF-8 when the bytes that make up its first
// maxLength characters are valid UTF-8, else taken as CP437 bytes; at most maxLength characters.
std::string cp437FromFileText(std::string_view bytes, std::size_t maxLength = std::string::npos);

// Called by the Top Ten when it saves its table: replaces name in the current directory (an
// existing file matched ignoring case keeps its own spelling; a new one is spelled as given)
// with the CP437 lines, written as UTF-8 each ending CR LF. The lines go to a temporary file
// beside it, which is synced and renamed over the old one, so a crash or a full disk leaves
// the old file whole. False when that failed; the old file is then untouched.
bool replaceDosFile(std::string_view name, std::span<const std::string> lines);

// Called by the word-list loader: the directory of the running program, empty when unknown.
std::string programDirectory();

}  // namespace platform
