#pragma once
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace platform::audio {

// A 16-bit PCM mono WAV file at the renderer's rate, written as the samples come; the header's
// lengths are filled in when it is closed.
class WavFile {
 public:
  // Creates or overwrites the file; false when it cannot be created.
  bool create(const std::string& path);
  void append(std::span<const std::int16_t> samples);
  void close();
  ~WavFile() { close(); }

 private:
  void writeHeader();

  std::FILE* file_ = nullptr;
  std::uint32_t samples_ = 0;
};

}  // namespace platform::audio
