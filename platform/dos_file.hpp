#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/types/file_state.hpp"

// DOS text files: a carriage return ends a line and a line feed right after it belongs to the
// line end; a line feed alone (a file made on a Unix machine) also ends a line. Ctrl-Z ends the
// file, and lines are written ending CR LF. The programs name their files in capitals as DOS did;
// a name is matched ignoring case in its directory, so NOOSELET.LST finds nooselet.lst.
//
// Text is read per line: as UTF-8 where the line's kept characters are valid UTF-8 (accented
// letters become their CP437 codes, characters CP437 lacks become '?'), otherwise as CP437
// bytes. A UTF-8 byte-order mark at the start of a file is skipped. Text is written as UTF-8.
namespace platform {

// Reads a DOS text file a line at a time through a fixed buffer: a line of any length and a
// file of any size cost the same memory, and nothing is read beyond the lines asked for. No
// file of the programs needs more than its first kMaxBytes, so reading ends there as at a
// Ctrl-Z: no file, however large, keeps a program busy.
class DosTextReader {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

  DosTextReader() = default;
  DosTextReader(const DosTextReader&) = delete;
  DosTextReader& operator=(const DosTextReader&) = delete;
  ~DosTextReader();

  // Opens name (a path relative to directory, or to the current directory when directory is
  // empty; an absolute name ignores directory), matching each part of it exactly first, else
  // ignoring case. Missing when there is no such file; unreadable when there is one that is not
  // a regular file or cannot be opened. A pipe of that name is refused, never waited on.
  FileState open(std::string_view name, std::string_view directory = {});

  // The next line as CP437, cut to maxLength characters; the rest of a longer line is read past
  // without being kept. False at the end of the file: its real end, a Ctrl-Z, kMaxBytes, or a
  // read error.
  bool readLine(std::string& line, std::size_t maxLength);

  // True when the line last read held a NUL byte, in its kept part or after it, which no text
  // line holds.
  bool lineHeldNul() const { return lineHeldNul_; }

  // True when the line last read held more than the maxLength characters it was cut to.
  bool lineCut() const { return lineCut_; }

  // True when a read error ended the file early.
  bool failed() const { return failed_; }

  // The bytes of the lines read so far and of their ends.
  std::size_t bytesTaken() const { return taken_; }

  // Once the file has ended at a Ctrl-Z: true when a NUL byte follows it within kMaxBytes, as in
  // a binary file whose header holds a Ctrl-Z (a PNG picture's does) to stop a DOS listing.
  // Reads on past the Ctrl-Z to tell.
  bool nulAfterEnd();

 private:
  bool fill();  // false when no byte is left to read
  int next();   // the next byte, or -1 at the end of the file

  int fd_ = -1;
  std::array<unsigned char, 16384> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  std::size_t consumed_ = 0;  // bytes taken from the file so far
  std::size_t taken_ = 0;     // bytes of the lines read so far
  bool ended_ = false;
  bool failed_ = false;
  bool lineHeldNul_ = false;
  bool lineCut_ = false;
  bool atCtrlZ_ = false;  // the file ended at a Ctrl-Z; the bytes after it are not text
};

// The CP437 text of bytes (a line of a file, a file name typed on the command line), decoded as
// UTF-8 when the bytes that make up its first maxLength characters are valid UTF-8, else taken as
// CP437 bytes; at most maxLength characters.
std::string cp437FromFileText(std::string_view bytes, std::size_t maxLength = std::string::npos);

// The directory of the running program, empty when unknown.
std::string programDirectory();

}  // namespace platform
