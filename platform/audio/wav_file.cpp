#include "platform/audio/wav_file.hpp"

#include <array>
#include <limits>

#include "platform/audio/tone_renderer.hpp"

namespace platform::audio {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
// The header holds 32-bit lengths; samples beyond them are not written.
constexpr std::uint32_t kMaxSamples =
    (std::numeric_limits<std::uint32_t>::max() - kHeaderBytes) / 2;

void put16(std::FILE* file, std::uint16_t value) {
  std::array<unsigned char, 2> bytes{static_cast<unsigned char>(value),
                                     static_cast<unsigned char>(value >> 8)};
  std::fwrite(bytes.data(), 1, bytes.size(), file);
}

void put32(std::FILE* file, std::uint32_t value) {
  put16(file, static_cast<std::uint16_t>(value));
  put16(file, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

bool WavFile::create(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  writeHeader();
  return true;
}

void WavFile::writeHeader() {
  std::uint32_t dataBytes = samples_ * 2;
  std::fwrite("RIFF", 1, 4, file_);
  put32(file_, kHeaderBytes - 8 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, file_);
  put32(file_, 16);  // the size of the format block
  put16(file_, 1);   // PCM
  put16(file_, 1);   // mono
  put32(file_, kSampleRate);
  put32(file_, kSampleRate * 2);  // bytes per second
  put16(file_, 2);                // bytes per sample frame
  put16(file_, 16);               // bits per sample
  std::fwrite("data", 1, 4, file_);
  put32(file_, dataBytes);
}

void WavFile::append(std::span<const std::int16_t> samples) {
  if (file_ == nullptr) return;
  std::array<unsigned char, 8192> bytes;
  std::size_t used = 0;
  for (std::int16_t sample : samples) {
    if (samples_ == kMaxSamples) break;
    auto value = static_cast<std::uint16_t>(sample);
    bytes[used++] = static_cast<unsigned char>(value);
    bytes[used++] = static_cast<unsigned char>(value >> 8);
    ++samples_;
    if (used == bytes.size()) {
      std::fwrite(bytes.data(), 1, used, file_);
      used = 0;
    }
  }
  std::fwrite(bytes.data(), 1, used, file_);
}

void WavFile::close() {
  if (file_ == nullptr) return;
  std::rewind(file_);
  writeHeader();
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace platform::audio
