#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "session.hpp"

// What the tests of gallowsfest in the pseudo-terminal share: its start in an empty directory,
// its menu, and the screens that make a roster and a word list.
namespace e2e {

// The usual terminal, in a directory with no files at all: gallowsfest needs none.
inline Launch partyLaunch(std::map<std::string, std::string> changes = {}) {
  Launch launch = usual(std::move(changes));
  launch.files.emplace();
  return launch;
}

// The whole menu of gallowsfest is on the screen and the program waits for a choice.
inline bool atPartyMenu(PtySession& s) {
  return s.waitForText(28, 4, "Gallowsfest Options Menu") &&
         s.waitForText(30, 23, "Games For Good Company") &&
         s.waitFor([&] { return s.waitingForKey(); });
}

inline bool atCountScreen(PtySession& s) {
  return waitsWith(s, [&] {
    return showsCentred(s, 6,
                        "Enter total number of players excluding person who enters mystery word");
  });
}

inline bool atGiverScreen(PtySession& s) {
  return waitsWith(s, [&] {
    return showsCentred(s, 6, "Enter name of person who is going to enter the mystery word");
  });
}

inline bool atWordListScreen(PtySession& s, std::string_view giver) {
  return waitsWith(s, [&] {
    return showsCentred(s, 5, std::string(giver) + " please enter up to \"12\" mystery words") &&
           shows(s, 30, 9, "Enter Word Number <1>");
  });
}

// From the count screen on: the count, the word-giver, each player, and Y on the confirmation.
inline bool enterRoster(PtySession& s, std::string_view giver,
                        const std::vector<std::string>& players) {
  if (!atCountScreen(s)) return false;
  s.type(std::to_string(players.size()) + "\r");
  if (!atGiverScreen(s)) return false;
  s.type(std::string(giver) + "\r");
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (!waitsWith(s, [&] {
          return showsCentred(s, 6, "Please Enter Name of Player Number " + std::to_string(i + 1));
        }))
      return false;
    s.type(players[i] + "\r");
  }
  const int count = static_cast<int>(players.size());
  if (!waitsWith(s, [&] {
        return showsCentred(s, count + 5, "Is this correct?") &&
               shows(s, 16, count + 7, "Press <Y>es or Letter of name to be changed <A to O>");
      }))
    return false;
  s.type("y");
  return true;
}

// From the word list's first screen on: each word, an empty entry when there are fewer than
// twelve, and Y on the confirmation.
inline bool enterWords(PtySession& s, std::string_view giver,
                       const std::vector<std::string>& words) {
  if (!atWordListScreen(s, giver)) return false;
  for (std::size_t j = 1; j <= words.size() + (words.size() < 12 ? 1 : 0); ++j) {
    const std::string heading = "Enter Word Number <" + std::to_string(j) + ">";
    if (!waitsWith(s, [&] { return showsCentred(s, 9, heading); })) return false;
    s.type((j <= words.size() ? words[j - 1] : "") + "\r");
  }
  const int count = static_cast<int>(words.size());
  if (!waitsWith(s, [&] {
        return showsCentred(s, 2, "Words Entered") &&
               showsCentred(s, count + 5, "Is this correct?");
      }))
    return false;
  s.type("y");
  return true;
}

}  // namespace e2e
