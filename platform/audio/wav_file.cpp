#include "platform/audio/wav_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

#include "platform/audio/tone_renderer.hpp"
#include "platform/disk_path.hpp"
#include "platform/write_all.hpp"

namespace platform::audio {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
// The header holds 32-bit lengths; samples beyond them are not written.
constexpr std::uint32_t kMaxSamples =
    (std::numeric_limits<std::uint32_t>::max() - kHeaderBytes) / 2;

void put16(unsigned char* at, std::uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

void put32(unsigned char* at, std::uint32_t value) {
  put16(at, static_cast<std::uint16_t>(value));
  put16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

// The bytes as the writer takes them.
std::string_view asText(const unsigned char* bytes, std::size_t length) {
  return {reinterpret_cast<const char*>(bytes), length};
}

}  // namespace

WavFile::Opened WavFile::create(const std::string& path) {
  if (!ownLinksFollowed(path)) {
    errno = EACCES;
    return Opened::failed;
  }
  // The kernel follows the player's own links (also those it makes up, as /dev/fd's); a path that
  // was no link is opened only if no link has been planted there since.
  struct stat before {};
  bool link = lstat(path.c_str(), &before) == 0 && S_ISLNK(before.st_mode);
  // Non-blocking, so that opening a pipe waits for no reader; without a reader it fails at once.
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (link ? 0 : O_NOFOLLOW);
  fd_ = ::open(path.c_str(), flags, 0666);
  if (fd_ < 0) return errno == ENXIO || errno == EISDIR ? Opened::notRegular : Opened::failed;
  struct stat info {};
  if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return Opened::notRegular;
  }
  int status = fcntl(fd_, F_GETFL);
  bool emptied =
      status >= 0 && fcntl(fd_, F_SETFL, status & ~O_NONBLOCK) == 0 && ftruncate(fd_, 0) == 0;
  if (emptied) writeHeader(0);
  if (!emptied || error_ != 0) {
    int error = emptied ? error_ : errno;
    ::close(fd_);
    fd_ = -1;
    errno = error;
    return Opened::failed;
  }
  return Opened::created;
}

void WavFile::fail(int error) {
  if (error_ == 0) error_ = error;
}

// A write that takes nothing and gives no reason is a full disk's.
void WavFile::put(std::string_view bytes, std::int64_t offset) {
  errno = 0;
  if (!writeAll(fd_, bytes, offset)) fail(errno != 0 ? errno : ENOSPC);
}

void WavFile::writeHeader(std::uint32_t samples) {
  std::uint32_t dataBytes = samples * 2;
  std::uint32_t riffBytes = kHeaderBytes - 8 + dataBytes;
  std::array<unsigned char, kHeaderBytes> h{};
  auto tag = [&](std::size_t at, const char(&text)[5]) { std::copy_n(text, 4, &h[at]); };
  tag(0, "RIFF");
  tag(8, "WAVE");
  tag(12, "fmt ");
  tag(36, "data");
  put32(&h[4], riffBytes);
  put32(&h[16], 16);  // the size of the format block
  put16(&h[20], 1);   // PCM
  put16(&h[22], 1);   // mono
  put32(&h[24], kSampleRate);
  put32(&h[28], kSampleRate * 2);  // bytes per second
  put16(&h[32], 2);                // bytes per sample frame
  put16(&h[34], 16);               // bits per sample
  put32(&h[40], dataBytes);
  put(asText(h.data(), h.size()), 0);
}

void WavFile::writeAt(std::uint64_t offset, std::span<const std::int16_t> samples) {
  std::array<unsigned char, 8192> bytes;
  while (!samples.empty() && error_ == 0) {
    std::size_t count = std::min(samples.size(), bytes.size() / 2);
    for (std::size_t i = 0; i < count; ++i)
      put16(&bytes[2 * i], static_cast<std::uint16_t>(samples[i]));
    put(asText(bytes.data(), 2 * count), static_cast<std::int64_t>(offset));
    offset += 2 * count;
    samples = samples.subspan(count);
  }
}

void WavFile::append(std::span<const std::int16_t> samples) {
  if (fd_ < 0 || error_ != 0) return;
  samples = samples.first(std::min<std::size_t>(samples.size(), kMaxSamples - final_));
  writeAt(kHeaderBytes + std::uint64_t{final_} * 2, samples);
  if (error_ != 0) return;
  final_ += static_cast<std::uint32_t>(samples.size());
  onDisk_ = std::max(onDisk_, final_);
}

// The header is written only once the samples it counts are all on disk: after a failed write
// it still counts those of the last whole state, which the file holds.
void WavFile::markEnd(std::span<const std::int16_t> ending) {
  if (fd_ < 0 || error_ != 0) return;
  ending = ending.first(std::min<std::size_t>(ending.size(), kMaxSamples - final_));
  writeAt(kHeaderBytes + std::uint64_t{final_} * 2, ending);
  if (error_ != 0) return;
  auto end = static_cast<std::uint32_t>(final_ + ending.size());
  writeHeader(end);
  // A shorter ending than the last leaves none of the last one's samples behind it; cut after
  // the header stops counting them.
  if (error_ == 0 && end < onDisk_ && ftruncate(fd_, kHeaderBytes + off_t{end} * 2) != 0) {
    fail(errno);
  }
  onDisk_ = end;
}

void WavFile::close() {
  if (fd_ < 0) return;
  markEnd({});
  if (::close(fd_) != 0) fail(errno);
  fd_ = -1;
}

}  // namespace platform::audio
