/*
 * Tests kit::showHelpPages for both programs: each page against its golden screen, how Enter and
 * Escape move through the pages, the layout of the body lines, the colours of chosen cells, and
 * monochrome output. start resets the program and prepares the screen. Pages past the first are
 * reached by queuing Enter before runHelp. shownPage names the page left on screen by matching
 * each page's first heading on row 2 and its prompt at the prompt's own position.
 */
#include "kit/help_pages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kids/edition.hpp"
#include "kit/colours.hpp"
#include "kit/state.hpp"
#include "party/edition.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/pc.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/support/golden.hpp"

namespace {

using platform::headless::HeadlessPc;

// Resets the program with sound on. In colour it sets a blue background before clearing, so the
// pages draw over blue.
void start(const kit::KitStyle& style, bool colour = true) {
  resetProgram({style, true, colour});
  if (colour) platform::setBackground(kit::colour::blue);
  platform::clearScreen();
}

// -1 when help waits for a key, 0 once showHelpPages has returned.
int runHelp(HeadlessPc& pc) {
  return pc.run([] { kit::showHelpPages(); });
}

// The page on the screen, told apart by its heading and its prompt; 0 when none matches.
int shownPage(const HeadlessPc& pc, const kit::KitStyle& style) {
  const auto& pages = style.helpPages->pages;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const kit::HelpPage& page = pages[i];
    // The heading may sit anywhere on row 2; only the prompt is matched at a fixed place.
    std::string heading(page.headings[0].text);
    std::string prompt(page.prompt);
    // A page counts only when both its heading and its prompt match, and it is reported counted
    // from 1.
    if (pc.row(2).find(heading) != std::string::npos &&
        pc.text(page.promptColumn, page.promptRow, static_cast<int>(prompt.size())) == prompt) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// The name labels the traces and forms the golden screen names, such as "help_nooselet_2".
struct Program {
  const kit::KitStyle* style;
  std::string name;
};
const Program kPrograms[] = {{&kids::kEdition.kit, "nooselet"},
                             {&party::kEdition.kit, "gallowsfest"}};

TEST(HelpPages, EachPageOfBothProgramsMatchesItsGoldenScreen) {
  for (const Program& program : kPrograms) {
    for (int page = 1; page <= 3; ++page) {
      SCOPED_TRACE(program.name + " page " + std::to_string(page));
      HeadlessPc pc;
      start(*program.style);
      // Queued Enters move past the earlier pages, so the run stops waiting on the wanted page.
      for (int i = 1; i < page; ++i) pc.typeCode(13);
      EXPECT_EQ(runHelp(pc), -1);
      EXPECT_EQ(shownPage(pc, *program.style), page);
      expectScreen(pc, "help_" + program.name + "_" + std::to_string(page));
    }
  }
}

// A key of the script: typed when the program waits, or (timed) as soon as the clock allows,
// which is while the next page is being drawn.
struct Key {
  int code;
  // A timed key is typed with typeAt at clock 0 rather than queued for a wait.
  bool timed = false;
};
constexpr int kArrow = -72;  // an extended key: 0, then 72

struct FlowCase {
  const char* what;
  const kit::KitStyle* style;
  std::vector<Key> keys;
  int page;     // the page left on the screen
  int lastKey;  // -1: still waiting for a key
};

// Escape leaves from any page except nooselet's last, where only Enter leaves. Letters, spaces and
// the arrow key are ignored without leaving. A timed Enter, typed while a page is drawn, is
// dropped: "key typed while the maker's page is drawn" stays on page 1 until Escape leaves with
// 27.
TEST(HelpPages, EnterMovesOnAndEscapeLeavesExceptOnTheLastNooseletPage) {
  const FlowCase cases[] = {
      {"Escape on the maker's page", &kids::kEdition.kit, {{27}}, 1, 27},
      {"Escape on the first instructions", &kids::kEdition.kit, {{13}, {27}}, 2, 27},
      {"other keys wait", &party::kEdition.kit, {{'x'}, {kArrow}, {' '}, {27}}, 1, 27},
      {"Enter through all pages", &kids::kEdition.kit, {{13}, {13}, {13}}, 3, 13},
      {"last nooselet page ignores Escape",
       &kids::kEdition.kit,
       {{13}, {13}, {27}, {'q'}, {kArrow}, {13}},
       3,
       13},
      {"last nooselet page waits after Escape", &kids::kEdition.kit, {{13}, {13}, {27}}, 3, -1},
      {"last gallowsfest page takes Escape", &party::kEdition.kit, {{13}, {13}, {27}}, 3, 27},
      {"key typed while the maker's page is drawn", &kids::kEdition.kit, {{13, true}, {27}}, 1, 27},
      {"key typed while the last gallowsfest page is drawn",
       &party::kEdition.kit,
       {{13}, {13}, {13, true}, {27}},
       3,
       27},
      {"key typed while the last nooselet page is drawn",
       &kids::kEdition.kit,
       {{13}, {13}, {13, true}},
       3,
       -1},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessPc pc;
    start(*c.style);
    for (const Key& key : c.keys) {
      if (key.timed) {
        // The code is cast to a byte; kArrow never takes this path in the cases shown.
        pc.typeAt(0, static_cast<std::uint8_t>(key.code));
      } else if (key.code == kArrow) {
        // Sent as an extended key: 0, then 72.
        pc.typeExtended(72);
      } else {
        pc.typeCode(static_cast<std::uint8_t>(key.code));
      }
    }
    int exit = runHelp(pc);
    EXPECT_EQ(shownPage(pc, *c.style), c.page);
    // A negative lastKey means help is still waiting, so only the -1 return is checked.
    if (c.lastKey < 0) {
      EXPECT_EQ(exit, -1);
    } else {
      EXPECT_EQ(exit, 0);
      EXPECT_EQ(kit::state.session.lastKey, c.lastKey);
    }
  }
}

// On both programs every body line is at most 79 characters. On the maker's page, yellow lines are
// indented 8 spaces and the others 2, with text starting right after the indent. That page has
// exactly 12 non-blank lines.
TEST(HelpPages, BodyLinesFitTheRowAndTheMakersLinesAreIndented) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const auto& pages = program.style->helpPages->pages;
    // Asserted, so pages[0] below is there.
    ASSERT_EQ(pages.size(), 3u);
    for (const kit::HelpPage& page : pages) {
      for (const kit::HelpLine& line : page.body) EXPECT_LE(line.text.size(), 79u) << line.text;
    }
    int makersLines = 0;
    for (const kit::HelpLine& line : pages[0].body) {
      // Blank lines are neither counted nor checked for their indent.
      if (line.text.empty()) continue;
      ++makersLines;
      std::string_view indent = line.colour == kit::colour::yellow ? "        " : "  ";
      EXPECT_EQ(line.text.substr(0, indent.size()), indent) << line.text;
      // Text must start right after the indent, so a deeper indent fails too.
      EXPECT_NE(line.text[indent.size()], ' ') << line.text;
    }
    EXPECT_EQ(makersLines, 12);
  }
}

// Samples single cells: headings, the address, the bracket and key-name parts of markup, and the
// text that follows them.
TEST(HelpPages, HeadingsAddressAndKeyNamesTakeTheirColours) {
  struct Cell {
    const kit::KitStyle* style;
    int page;
    int column;
    int row;
    int colour;
  };
  const Cell cells[] = {
      {&kids::kEdition.kit, 1, 26, 2, kit::colour::lightGreen},  // "Nooselet Information..."
      {&kids::kEdition.kit, 1, 33, 5, kit::colour::lightGreen},  // "From The Author"
      {&kids::kEdition.kit, 1, 3, 7, kit::colour::white},
      {&kids::kEdition.kit, 1, 9, 12, kit::colour::yellow},  // the address
      {&kids::kEdition.kit, 1, 3, 14, kit::colour::white},
      {&party::kEdition.kit, 1, 9, 11, kit::colour::yellow},
      {&party::kEdition.kit, 1, 3, 13, kit::colour::white},
      {&kids::kEdition.kit, 2, 50, 4, kit::colour::yellow},  // "<" of <RETURN>
      {&kids::kEdition.kit, 2, 51, 4, kit::colour::lightCyan},
      {&kids::kEdition.kit, 2, 58, 4, kit::colour::white},  // after ">"
      {&kids::kEdition.kit, 2, 2, 5, kit::colour::yellow},  // "[" of the field
      {&kids::kEdition.kit, 2, 3, 5, kit::colour::lightCyan},
      {&kids::kEdition.kit, 2, 25, 23, kit::colour::yellow},  // "<" of <ENTER> in the prompt
      {&party::kEdition.kit, 3, 42, 6, kit::colour::yellow},  // "(" of (Hung)
      {&party::kEdition.kit, 3, 43, 6, kit::colour::lightCyan},
      {&party::kEdition.kit, 3, 48, 6, kit::colour::white},  // after ")"
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " at " << c.column << "," << c.row);
    HeadlessPc pc;
    start(*c.style);
    for (int i = 1; i < c.page; ++i) pc.typeCode(13);
    // The return is ignored; only the colour of the sampled cell matters.
    runHelp(pc);
    EXPECT_EQ(platform::foregroundOf(pc.attrAt(c.column, c.row)), c.colour);
  }
}

// Without colour, every cell of every page keeps the terminal's start attribute.
TEST(HelpPages, MonochromeShowsEveryPageInTheStartAttribute) {
  for (const Program& program : kPrograms) {
    for (int page = 1; page <= 3; ++page) {
      SCOPED_TRACE(program.name + " page " + std::to_string(page));
      HeadlessPc pc;
      start(*program.style, false);
      for (int i = 1; i < page; ++i) pc.typeCode(13);
      runHelp(pc);
      for (int row = 1; row <= platform::kRows; ++row) {
        for (int column = 1; column <= platform::kColumns; ++column) {
          // ASSERT stops at the first wrong cell rather than reporting all 2000.
          ASSERT_EQ(pc.attrAt(column, row), platform::kTerminalColours) << column << "," << row;
        }
      }
    }
  }
}

}  // namespace
