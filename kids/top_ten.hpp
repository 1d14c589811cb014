#pragma once

// The Top Ten of the best turns, kept in NOOSELET.SCO.
namespace kids {

void stampDateTime();        // fills records.dateText and records.timeText from the clock
bool writeFreshScoreFile();  // false when the file could not be written
// Whether the Top Ten checks the turn before it shows the table.
enum class TopTenMode { checkAndShow, showOnly };

void showTopTen(TopTenMode mode);  // nothing after Escape
void eraseTopTen();                // the warning screen; Y replaces the file with a fresh one

}  // namespace kids
