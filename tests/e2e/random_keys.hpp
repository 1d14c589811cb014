#pragma once
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// A flood of random keyboard bytes and escape sequences, in pieces of about 2000 bytes, none of
// which is Enter, Escape, a signal key or one of `screenKeys` (the keys the screen under test
// acts on): printable bytes, controls, UTF-8 and broken UTF-8, Alt keys, unknown CSI and SS3
// sequences, mouse reports and runaway sequences.
inline std::vector<std::string> randomKeys(std::size_t total, std::string_view screenKeys) {
  std::mt19937 random(20240613);
  auto allowed = [&](unsigned b) {
    return b != 3 && b != 10 && b != 13 && b != 26 && b != 27 && b != 28 &&
           screenKeys.find(static_cast<char>(b)) == std::string_view::npos;
  };
  auto anyByte = [&] {
    unsigned b;
    do b = random() & 0xFF;
    while (!allowed(b));
    return static_cast<char>(b);
  };
  // Not u: CSI n u reports the key of character n, which may be a key the screen acts on.
  const std::string finals = "JKLNTUVWXYZjklnpqrstvwxyz{|}";
  auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
  auto token = [&]() -> std::string {
    switch (random() % 8) {
      case 0: {
        std::string csi = "\x1b[";
        for (unsigned n = random() % 7; n > 0; --n) csi += pick("0123456789;");
        return csi + pick(finals);
      }
      case 1:
        return std::string("\x1bO") + pick(finals);
      case 2:
        return std::string("\x1b[[") + pick(finals);
      case 3:
        return std::string("\x1b[M") + anyByte() + anyByte() + anyByte();
      case 4:
        return "\x1b[" + std::string(40, '7') + pick(finals);
      case 5:
        // Alt keys; not Alt+N and Alt+M, whose second codes are those of "1" and "2".
        return std::string("\x1b") + pick("jklopqrstuvwxyz0123456789");
      default: {
        std::string plain;
        for (unsigned n = 1 + random() % 16; n > 0; --n) plain += anyByte();
        return plain;
      }
    }
  };
  std::vector<std::string> pieces(1);
  std::size_t written = 0;
  while (written < total) {
    std::string t = token();
    if (pieces.back().size() + t.size() > 2000) pieces.emplace_back();
    pieces.back() += t;
    written += t.size();
  }
  return pieces;
}

}  // namespace e2e
