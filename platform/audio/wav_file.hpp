#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

// A 16-bit PCM mono WAV file at the renderer's rate, in a regular file. It is complete on disk
// after every change, so that it plays whole however the program ends: the samples that would
// end the recording stand after the final ones and the header counts them, until later samples
// take their place. Every write is checked; after one fails nothing more is written, and the
// header never counts more samples than the file holds.
class WavFile {
 public:
  // What became of opening the file.
  enum class Opened { created, notRegular, failed };

  WavFile() = default;
  WavFile(const WavFile&) = delete;
  WavFile& operator=(const WavFile&) = delete;
  ~WavFile() { close(); }

  // Creates or empties the file and writes its header, never waiting: a pipe with no reader
  // cannot hold it. notRegular, with nothing written, when the path names anything but a regular
  // file or none (a pipe, a folder, a device); failed, with errno set, when it cannot be opened
  // or its header written, or stands behind a link the player did not make (EACCES).
  Opened create(const std::string& path);
  // Samples that stay.
  void append(std::span<const std::int16_t> samples);
  // The samples that end the recording if nothing more comes, written after the final ones with
  // the header's lengths to match; the next append writes over them.
  void markEnd(std::span<const std::int16_t> ending);
  // The recording ends with the final samples; then the file is closed.
  void close();

  // The error of the first write that failed, 0 while none has.
  int error() const { return error_; }

 private:
  void writeAt(std::uint64_t offset, std::span<const std::int16_t> samples);
  void writeHeader(std::uint32_t samples);
  void fail(int error);
  void put(std::string_view bytes, std::int64_t offset);

  int fd_ = -1;
  int error_ = 0;
  std::uint32_t final_ = 0;   // samples that stay
  std::uint32_t onDisk_ = 0;  // samples in the file, the ending's included
};

}  // namespace platform::audio
