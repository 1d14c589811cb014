#include "tools/png.hpp"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tools {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, its type and data, and the CRC-32 of type and data.
void appendChunk(std::string& out, std::string_view type, const std::string& data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + data;
  out += body;
  appendBigEndian(out, static_cast<std::uint32_t>(
                           crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

std::string header(const Image& image) {
  std::string data;
  appendBigEndian(data, static_cast<std::uint32_t>(image.width));
  appendBigEndian(data, static_cast<std::uint32_t>(image.height));
  data += '\x08';                // bits per channel
  data += '\x02';                // colour type: RGB
  data += std::string(3, '\0');  // deflate, adaptive filters, no interlace
  return data;
}

// The rows, each after its filter byte (0: none), deflated.
std::string compressedRows(const Image& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  std::string rows;
  for (int y = 0; y < image.height; ++y) {
    rows += '\0';
    rows.append(reinterpret_cast<const char*>(image.rgb.data()) + y * stride, stride);
  }
  uLongf length = compressBound(rows.size());
  std::string packed(length, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                reinterpret_cast<const Bytef*>(rows.data()), rows.size(), 9) != Z_OK) {
    throw std::runtime_error("zlib could not compress the image");
  }
  packed.resize(length);
  return packed;
}

}  // namespace

std::string pngOf(const Image& image) {
  std::string out = "\x89PNG\r\n\x1A\n";
  appendChunk(out, "IHDR", header(image));
  appendChunk(out, "IDAT", compressedRows(image));
  appendChunk(out, "IEND", "");
  return out;
}

}  // namespace tools
