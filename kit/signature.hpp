#pragma once
#include <string_view>

namespace kit {

// The maker's letter-spaced name, 31 characters so that the banner with its hearts runs from
// column 24 to 56.
inline constexpr std::string_view kMakerName = "  Q U I L L B R O O K W E L L  ";
// The banner as a screen reader says it: the name as one word, not letter by letter.
inline constexpr std::string_view kSpokenMakerName = "Quillbrookwell";
// The maker's four-word tagline, typed word by word in lower case or drawn in title case.
inline constexpr std::string_view kTaglineWords[4] = {"games", "for", "good", "company"};
inline constexpr std::string_view kTaglineTitle = "Games For Good Company";
// The maker's line under the title box.
inline constexpr std::string_view kMakerLine = "Made with care for happy players everywhere";

void showSignature(int row);  // typed banner on the row, tagline on the row below
void smallSignature();        // drawn at once on rows 22 and 23

}  // namespace kit
