/*
 * Turns CP437 text into UTF-8: each byte is looked up in kCp437, and the code point is encoded in
 * one to four bytes.
 */
#include "platform/types/cp437.hpp"

namespace platform {

void appendUtf8(std::string& out, char32_t c) {
  // One byte up to 0x7F, two up to 0x7FF, three up to 0xFFFF, else four; 0x2500 gives E2 94 80.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string utf8FromCp437(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char ch : cp437) appendUtf8(out, kCp437[static_cast<unsigned char>(ch)]);
  return out;
}

}  // namespace platform
