/*
 * readWav loads a file's bytes, reads the 44-byte header fields at fixed offsets as little-endian
 * values, and reads the remainder as 16-bit samples into WavContents. A file shorter than 44 bytes
 * fills in only fileSize.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace audio_test {

struct WavContents {
  std::string riff, wave, fmt, data;
  std::uint32_t riffSize = 0, fmtSize = 0, dataSize = 0, sampleRate = 0, byteRate = 0;
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::size_t fileSize = 0;
  std::vector<std::int16_t> samples;
};

// Reads a 44-byte-header WAV file as the sink writes it.
inline WavContents readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  WavContents w;
  w.fileSize = b.size();
  // Every other field keeps its zero or empty default.
  if (b.size() < 44) return w;
  auto text = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
  // Low byte first; the bytes are promoted to int before the shift, so the shift cannot overflow.
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); };
  auto u32 = [&](std::size_t at) {
    // Two little-endian halves, with the one at the lower offset as the low 16 bits.
    return std::uint32_t{u16(at)} | std::uint32_t{u16(at + 2)} << 16;
  };
  w.riff = text(0);
  w.riffSize = u32(4);
  w.wave = text(8);
  w.fmt = text(12);
  w.fmtSize = u32(16);
  w.format = u16(20);
  w.channels = u16(22);
  w.sampleRate = u32(24);
  w.byteRate = u32(28);
  w.blockAlign = u16(32);
  w.bits = u16(34);
  w.data = text(36);
  w.dataSize = u32(40);
  // An odd trailing byte is left out, because a sample needs both of its bytes.
  for (std::size_t at = 44; at + 1 < b.size(); at += 2) {
    w.samples.push_back(static_cast<std::int16_t>(u16(at)));
  }
  return w;
}

}  // namespace audio_test
