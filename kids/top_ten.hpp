#pragma once

// The Top Ten of the best turns, kept in NOOSELET.SCO.
namespace kids {

void stampDateTime();        // fills records.dateText and records.timeText from the clock
bool writeFreshScoreFile();  // false when the file could not be written
void showTopTen();           // checks the turn first when records.topTenMode is checkAndShow
void eraseTopTen();          // the warning screen; Y replaces the file with a fresh one

}  // namespace kids
