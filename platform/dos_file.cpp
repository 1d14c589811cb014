/*
 * Reads DOS text files line by line through DosTextReader and turns each line's bytes into CP437
 * text. open finds the file and resets all state; readLine pulls bytes through next, which stops
 * at a Ctrl-Z, and next relies on fill to refill the fixed buffer until kMaxBytes have come from
 * the file. The raw bytes of a line go to cp437FromFileText, which decodes them with decodeUtf8 or
 * falls back to the bytes as they are. After a Ctrl-Z, nulAfterEnd scans the buffered rest and the
 * bytes still unread.
 */
#include "platform/dos_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/disk_path.hpp"
#include "platform/types/cp437.hpp"

namespace platform {

namespace {

constexpr int kCtrlZ = 26;
constexpr char kUnknownGlyph = '?';  // a character code page 437 lacks
constexpr std::size_t kMaxUtf8Bytes = 4;

// One UTF-8 character from the front of bytes: its code and length, or a length of 0 when the
// bytes there are not valid UTF-8 (overlong forms, surrogates and cut sequences included).
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

// Needs at least one byte. The lead byte sets the length and gives its low bits, and each
// continuation byte must be 10xxxxxx and adds six bits: for C3 A9 the length is 2, the code starts
// as 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
Decoded decodeUtf8(std::string_view bytes) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  // A lead from 0x80 to 0xBF is a continuation byte, gets length 0 and is refused.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || bytes.size() < length) return {};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  // The smallest code each length may carry: C0 80 decodes to 0, which is below 0x80, so it is
  // refused as overlong.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

}  // namespace

DosTextReader::~DosTextReader() {
  if (fd_ >= 0) close(fd_);
}

FileState DosTextReader::open(std::string_view name, std::string_view directory) {
  // Every field is reset before the search, so a failed open leaves a reader whose reads return
  // false at once.
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  position_ = filled_ = consumed_ = taken_ = 0;
  ended_ = failed_ = lineHeldNul_ = atCtrlZ_ = false;
  DiskPath found = findOnDisk(directory, name);
  if (found.state != FileState::opened) return found.state;
  // Non-blocking, so that a pipe of that name cannot hang the open; such a file is refused.
  int fd = ::open(found.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? FileState::missing : FileState::unreadable;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return FileState::unreadable;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  // The first fill also serves to look for a byte-order mark; skipping it leaves those three bytes
  // out of bytesTaken.
  if (fill() && filled_ >= 3 && buffer_[0] == 0xEF && buffer_[1] == 0xBB && buffer_[2] == 0xBF) {
    position_ = 3;
  }
  return FileState::opened;
}

bool DosTextReader::fill() {
  if (position_ < filled_) return true;
  if (ended_ || fd_ < 0) return false;
  // wanted drops to 0 once consumed_ reaches kMaxBytes (4 MiB, 256 full buffers of 16384); got
  // then stays 0, which ends the file without marking it failed.
  std::size_t wanted = std::min(buffer_.size(), kMaxBytes - consumed_);
  ssize_t got = 0;
  if (wanted > 0) {
    do {
      got = read(fd_, buffer_.data(), wanted);
    } while (got < 0 && errno == EINTR);
  }
  if (got <= 0) {
    ended_ = true;
    failed_ = got < 0;
    return false;
  }
  position_ = 0;
  filled_ = static_cast<std::size_t>(got);
  consumed_ += filled_;
  return true;
}

int DosTextReader::next() {
  // After a Ctrl-Z every call returns -1 without touching the buffer, so the bytes after it stay
  // for nulAfterEnd.
  if (atCtrlZ_ || !fill()) return -1;
  int byte = buffer_[position_++];
  if (byte == kCtrlZ) {
    atCtrlZ_ = true;
    return -1;
  }
  if (byte == 0) lineHeldNul_ = true;
  ++taken_;
  return byte;
}

bool DosTextReader::readLine(std::string& line, std::size_t maxLength) {
  line.clear();
  lineHeldNul_ = false;
  int byte = next();
  if (byte < 0) return false;
  // Every character takes at most four bytes, so this many bytes hold the kept characters.
  std::size_t keep = maxLength > SIZE_MAX / kMaxUtf8Bytes ? SIZE_MAX : maxLength * kMaxUtf8Bytes;
  std::string raw;
  bool dropped = false;
  while (byte >= 0 && byte != '\r' && byte != '\n') {
    if (raw.size() < keep) {
      raw += static_cast<char>(byte);
    } else {
      dropped = true;
    }
    byte = next();
  }
  // fill refills first when needed, so a LF that starts the next buffer still joins the CR before
  // it.
  if (byte == '\r' && fill() && buffer_[position_] == '\n') {
    ++position_;
    ++taken_;
  }
  // Only the first maxLength characters decide between UTF-8 and raw bytes. For maxLength 3 and
  // raw "abcd", line is "abc" and the four-character decode below marks it cut.
  line = cp437FromFileText(raw, maxLength);
  // One character more than kept shows whether there was more, read the same way as the kept.
  lineCut_ = dropped || (maxLength < SIZE_MAX && line.size() == maxLength &&
                         cp437FromFileText(raw, maxLength + 1).size() > maxLength);
  return true;
}

bool DosTextReader::nulAfterEnd() {
  if (!atCtrlZ_) return false;
  // Starts at the byte after the Ctrl-Z; each pass scans the buffered rest, then marks it used so
  // that fill reads the next block.
  while (fill()) {
    const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(position_);
    const auto end = buffer_.begin() + static_cast<std::ptrdiff_t>(filled_);
    if (std::find(begin, end, 0) != end) return true;
    position_ = filled_;
  }
  return false;
}

std::string cp437FromFileText(std::string_view bytes, std::size_t maxLength) {
  std::string text;
  std::string_view rest = bytes;
  while (!rest.empty() && text.size() < maxLength) {
    Decoded d = decodeUtf8(rest);
    // An invalid sequence among the first maxLength characters returns the raw bytes, cut to
    // maxLength bytes, each one a CP437 character.
    if (d.length == 0) return std::string(bytes.substr(0, maxLength));
    int glyph = cp437Of(d.code);
    text += glyph < 0 ? kUnknownGlyph : static_cast<char>(glyph);
    rest.remove_prefix(d.length);
  }
  return text;
}

std::string programDirectory() {
  std::array<char, PATH_MAX> path{};
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string_view program(path.data(), static_cast<std::size_t>(length));
  std::size_t slash = program.rfind('/');
  // The result keeps its trailing slash: /opt/bin/game gives /opt/bin/.
  return slash == std::string_view::npos ? std::string{}
                                         : std::string(program.substr(0, slash + 1));
}

}  // namespace platform
