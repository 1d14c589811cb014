#include "platform/dos_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

#include "platform/cp437.hpp"

namespace platform {

namespace {

constexpr int kCtrlZ = 26;
constexpr char kUnknownGlyph = '?';  // a character code page 437 lacks
constexpr std::size_t kMaxUtf8Bytes = 4;

std::string joined(std::string_view directory, std::string_view part) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += part;
  return path;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The entry of directory spelled as part, else the one matching it ignoring case; when several
// match, the lowest in byte order, so the choice does not depend on the directory's order.
// Empty when there is none.
std::string entryNamed(std::string_view directory, std::string_view part) {
  struct stat info {};
  if (lstat(joined(directory, part).c_str(), &info) == 0) return std::string(part);
  DIR* dir = opendir(directory.empty() ? "." : std::string(directory).c_str());
  if (dir == nullptr) return {};
  std::string found;
  while (const dirent* entry = readdir(dir)) {
    std::string_view entryName = entry->d_name;
    if (equalIgnoringCase(entryName, part) && (found.empty() || entryName < found)) {
      found = entryName;
    }
  }
  closedir(dir);
  return found;
}

// The path of name under directory with every part spelled as on disk. A missing last part is
// kept as spelled when lastMayBeNew; any other missing part gives nothing.
std::optional<std::string> diskPath(std::string_view directory, std::string_view name,
                                    bool lastMayBeNew) {
  if (name.empty()) return std::nullopt;
  std::string path = name.front() == '/' ? "/" : std::string(directory);
  while (!name.empty()) {
    std::size_t slash = name.find('/');
    std::string_view part = name.substr(0, slash);
    name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    if (part.empty()) continue;
    std::string onDisk = part == "." || part == ".." ? std::string(part) : entryNamed(path, part);
    if (onDisk.empty()) {
      if (!lastMayBeNew || !name.empty()) return std::nullopt;
      onDisk = part;
    }
    path = joined(path, onDisk);
  }
  return path;
}

// One UTF-8 character from the front of bytes: its code and length, or a length of 0 when the
// bytes there are not valid UTF-8 (overlong forms, surrogates and cut sequences included).
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

Decoded decodeUtf8(std::string_view bytes) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || bytes.size() < length) return {};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void syncDirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

DosTextReader::~DosTextReader() {
  if (fd_ >= 0) close(fd_);
}

bool DosTextReader::open(std::string_view name, std::string_view directory) {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  position_ = filled_ = 0;
  ended_ = sawNul_ = false;
  std::optional<std::string> path = diskPath(directory, name, false);
  if (!path) return false;
  // Non-blocking, so that a pipe of that name cannot hang the open; such a file is refused.
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  if (fill() && filled_ >= 3 && buffer_[0] == 0xEF && buffer_[1] == 0xBB && buffer_[2] == 0xBF) {
    position_ = 3;
  }
  return true;
}

bool DosTextReader::fill() {
  if (position_ < filled_) return true;
  if (ended_ || fd_ < 0) return false;
  ssize_t got;
  do {
    got = read(fd_, buffer_.data(), buffer_.size());
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  position_ = 0;
  filled_ = static_cast<std::size_t>(got);
  return true;
}

int DosTextReader::next() {
  if (!fill()) return -1;
  int byte = buffer_[position_++];
  if (byte == kCtrlZ) {
    ended_ = true;
    position_ = filled_;
    return -1;
  }
  if (byte == 0) sawNul_ = true;
  return byte;
}

bool DosTextReader::readLine(std::string& line, std::size_t maxLength) {
  line.clear();
  int byte = next();
  if (byte < 0) return false;
  // Every character takes at most four bytes, so this many bytes hold the kept characters.
  std::size_t keep = maxLength > SIZE_MAX / kMaxUtf8Bytes ? SIZE_MAX : maxLength * kMaxUtf8Bytes;
  std::string raw;
  while (byte >= 0 && byte != '\r') {
    if (raw.size() < keep) raw += static_cast<char>(byte);
    byte = next();
  }
  if (byte == '\r' && fill() && buffer_[position_] == '\n') ++position_;
  line = cp437FromFileText(raw, maxLength);
  return true;
}

std::string cp437FromFileText(std::string_view bytes, std::size_t maxLength) {
  std::string text;
  std::string_view rest = bytes;
  while (!rest.empty() && text.size() < maxLength) {
    Decoded d = decodeUtf8(rest);
    if (d.length == 0) return std::string(bytes.substr(0, maxLength));
    int glyph = cp437Of(d.code);
    text += glyph < 0 ? kUnknownGlyph : static_cast<char>(glyph);
    rest.remove_prefix(d.length);
  }
  return text;
}

bool replaceDosFile(std::string_view name, std::span<const std::string> lines) {
  std::optional<std::string> target = diskPath({}, name, true);
  if (!target) return false;
  std::string content;
  for (const std::string& line : lines) content += utf8FromCp437(line) + "\r\n";

  std::string temporary = *target + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  struct stat old {};
  mode_t mode = stat(target->c_str(), &old) == 0 ? old.st_mode & 07777 : newFileMode();
  bool written = fchmod(fd, mode) == 0 && writeAll(fd, content) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.c_str(), target->c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  syncDirectoryOf(*target);
  return true;
}

std::string programDirectory() {
  std::array<char, PATH_MAX> path{};
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string_view program(path.data(), static_cast<std::size_t>(length));
  std::size_t slash = program.rfind('/');
  return slash == std::string_view::npos ? std::string{}
                                         : std::string(program.substr(0, slash + 1));
}

}  // namespace platform
