#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::audio {

// A 16-bit PCM mono WAV file at the renderer's rate. A regular file is complete on disk after
// every change, so that it plays whole however the program ends: the samples that would end the
// recording stand after the final ones and the header counts them, until later samples take
// their place. Any other file (a pipe, say) is written as a stream whose header gives no length.
class WavFile {
 public:
  WavFile() = default;
  WavFile(const WavFile&) = delete;
  WavFile& operator=(const WavFile&) = delete;
  ~WavFile() { close(); }

  // Creates or overwrites the file; false, with errno set, when it cannot be created.
  bool create(const std::string& path);
  // Samples that stay.
  void append(std::span<const std::int16_t> samples);
  // The samples that end the recording if nothing more comes, written after the final ones with
  // the header's lengths to match; the next append writes over them.
  void markEnd(std::span<const std::int16_t> ending);
  // The recording ends with the final samples.
  void close();

 private:
  void writeAt(std::uint64_t offset, std::span<const std::int16_t> samples);
  void writeHeader(std::uint32_t samples);

  int fd_ = -1;
  bool seekable_ = false;
  std::uint32_t final_ = 0;   // samples that stay
  std::uint32_t onDisk_ = 0;  // samples in the file, the ending's included
};

}  // namespace platform::audio
