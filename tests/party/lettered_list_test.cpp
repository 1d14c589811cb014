/*
 * Tests party's roster and word confirmation screens, which run one lettered list. The same keys
 * act the same way, and where the outcome differs it follows from each list's data. Each case sets
 * up three players with a word-giver and three words, and drives one screen with a key string. It
 * then checks how the screen ended and the count and slots read back through the list view.
 */
#include "party/lettered_list.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/keys.hpp"
#include "party/records.hpp"
#include "party/roster_confirmation.hpp"
#include "party/word_confirmation.hpp"
#include "tests/party/entry_fixture.hpp"

namespace {

using party::ListEnd;

// Escape as a one-character string, so it can join a keys() script.
const std::string kEscape(1, static_cast<char>(kit::kEscape));

// Which confirmation screen a case drives.
enum class List { roster, words };

// Both lists through the one confirmation screen, each with three entries; where the same keys
// do different things, the list's data says so.
TEST(LetteredList, TheListsDifferOnlyByTheirData) {
  struct Case {
    const char* what;
    List list;
    std::string keys;
    std::optional<ListEnd> end;  // empty: back on the confirmation screen
    int count;
    std::vector<std::string> entries;
    std::string head;  // the roster's word-giver
  };
  // On the roster, A is the word-giver, so C corrects Bob's slot and an empty correction empties
  // it. On the word list A is the first word, so B is "DOG" and an empty correction leaves "DOG".
  // Escape clears the names; the roster keeps its count of 3, while the words drop to 0. After M,
  // "Dee" becomes a fourth player, while the word list stays at three with its fourth slot empty.
  const Case cases[] = {
      {"an empty correction is stored", List::roster, "C\r", {}, 3, {"Ann", "", "Cy"}, "Gina"},
      {"an empty correction is left out", List::words, "B\r", {}, 3, {"CAT", "DOG", "EMU"}, ""},
      {"Escape keeps the count",
       List::roster,
       kEscape,
       ListEnd::abandoned,
       3,
       {"", "", ""},
       "Gina"},
      {"Escape clears the count", List::words, kEscape, ListEnd::abandoned, 0, {"", "", ""}, ""},
      {"M adds a player",
       List::roster,
       "MDee\rY",
       ListEnd::accepted,
       4,
       {"Ann", "Bob", "Cy", "Dee"},
       "Gina"},
      {"M is past the last word",
       List::words,
       "MY",
       ListEnd::accepted,
       3,
       {"CAT", "DOG", "EMU", ""},
       ""},
      {"A is the head entry",
       List::roster,
       "AGus\rY",
       ListEnd::accepted,
       3,
       {"Ann", "Bob", "Cy"},
       "Gus"},
      {"A is the first word",
       List::words,
       "AGNU\rY",
       ListEnd::accepted,
       3,
       {"GNU", "DOG", "EMU"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryFixture s;
    // The same starting data for every case, so the differences come only from the list and the
    // keys.
    s.records.roster.giverName = "Gina";
    s.records.roster.playerCount = 3;
    s.records.roster.playerNames = {"Ann", "Bob", "Cy"};
    s.records.mystery.wordCount = 3;
    s.records.mystery.words = {"CAT", "DOG", "EMU"};
    std::optional<ListEnd> end;
    const bool roster = c.list == List::roster;
    // The run's return is ignored; end stays empty when the screen is still waiting at its prompt.
    s.run(keys(c.keys), [&] {
      end =
          roster ? party::confirmRoster(s.records.roster) : party::confirmWords(s.records.mystery);
    });
    EXPECT_EQ(end, c.end);
    // Both lists are read through the same view: a count and its slots.
    const party::NumberedList entries =
        roster ? party::playersOf(s.records.roster) : party::wordsOf(s.records.mystery);
    EXPECT_EQ(entries.count, c.count);
    // Only as many slots as the case names are compared, which reaches the fourth slot in "M is
    // past the last word".
    EXPECT_EQ(std::vector<std::string>(entries.slots.begin(),
                                       entries.slots.begin() + static_cast<long>(c.entries.size())),
              c.entries);
    if (roster) {
      EXPECT_EQ(s.records.roster.giverName, c.head);
    }
  }
}

}  // namespace
