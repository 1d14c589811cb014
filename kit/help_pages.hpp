#pragma once
#include <span>
#include <string_view>

namespace kit {

// One body line of a help page: written from column 1 and ended; an empty text is an empty row.
struct HelpLine {
  std::string_view text;
  bool markup = false;  // printMarkup; otherwise plain text in the line's colour
  int colour = 15;
};

// A centred heading, drawn with centreRow.
struct HelpHeading {
  int row;
  std::string_view text;
};

struct HelpPage {
  int headingColour;
  std::span<const HelpHeading> headings;
  std::span<const HelpLine> body;  // starts on the row after the last heading
  int promptColumn;
  int promptRow;
  std::string_view prompt;
  bool escapeEnds;  // false: only Enter leaves the page, every other key is ignored
};

// A program's help pages: the maker's page, then the two instruction pages.
struct HelpPages {
  std::span<const HelpPage> pages;
};

// The maker's page and the two instruction pages of the program; Escape on a page that allows it
// ends them there.
void showHelpPages();

}  // namespace kit
