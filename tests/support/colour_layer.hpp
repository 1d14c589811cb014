#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types/attr.hpp"
#include "platform/types/frame.hpp"

// The colour layer of a golden screen: 25 rows of one character a cell, then a key that spells
// out each character used. A letter names a steady foreground: lower case for the eight dark
// colours, upper case for the eight bright ones (k black, b blue, g green, c cyan, r red,
// m magenta, y brown and yellow, w grey and white), '-' for the terminal's own. So a letter reads
// without the key, and a changed colour shows as a changed letter. The background is in the key:
// the first attribute met in reading order with a foreground takes its letter; a blinking one,
// or one with the same foreground on another background, takes a digit or a sign instead.
namespace golden {

inline constexpr std::string_view kColourHeading = "-- colours: one character a cell, key below --";
inline constexpr std::string_view kKeyHeading = "-- key --";

inline std::string colourName(int colour) {
  static constexpr std::array<const char*, 16> kNames{
      "black",     "blue",          "green",     "cyan",       "red",         "magenta",
      "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
      "light red", "light magenta", "yellow",    "white"};
  return std::string(kNames[colour]) + " " + std::to_string(colour);
}

inline std::string describe(platform::Attr attr) {
  std::string text = platform::terminalFg(attr) ? "the terminal's own foreground"
                                                : colourName(platform::foregroundOf(attr));
  text += " on ";
  text += platform::terminalBg(attr) ? "the terminal's own background"
                                     : colourName(platform::backgroundOf(attr));
  if (platform::blinks(attr)) text += ", blinking";
  return text;
}

inline char foregroundLetter(platform::Attr attr) {
  if (platform::terminalFg(attr)) return '-';
  return "kbgcrmywKBGCRMYW"[platform::foregroundOf(attr)];
}

using AttrAt = std::function<platform::Attr(int column, int row)>;

// The layer and its key, each line ending "\n".
inline std::string colourLayer(const AttrAt& attrAt) {
  constexpr std::string_view kSpare = "123456789!#$%&*+=?@^";  // at() throws past the last
  std::map<platform::Attr, char> charOf;
  std::vector<platform::Attr> met;  // in reading order
  std::string taken;
  std::size_t spares = 0;
  std::string grid;
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      const platform::Attr attr = attrAt(column, row);
      auto found = charOf.find(attr);
      if (found == charOf.end()) {
        char ch = foregroundLetter(attr);
        if (platform::blinks(attr) || taken.find(ch) != std::string::npos) {
          ch = kSpare.at(spares++);
        }
        found = charOf.emplace(attr, ch).first;
        met.push_back(attr);
        taken += ch;
      }
      grid += found->second;
    }
    grid += '\n';
  }
  std::string key;
  for (platform::Attr attr : met)
    key += std::string(1, charOf[attr]) + "  " + describe(attr) + "\n";
  return std::string(kColourHeading) + "\n" + grid + std::string(kKeyHeading) + "\n" + key;
}

}  // namespace golden
