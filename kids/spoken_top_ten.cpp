/*
 * Builds the text a screen reader speaks for the Top Ten, one line for each held place and one
 * line for each run of neighbouring empty places, and hands it to the platform over the table's
 * rows. spokenTopTen walks the table with an index that jumps past a whole empty run at once;
 * speakTopTen lays that text over the full width of the table's rows.
 */
#include "kids/spoken_top_ten.hpp"

#include "kids/score_numbers.hpp"
#include "platform/pc.hpp"

namespace kids {

namespace {

bool empty(const TopTenRecord& record) {
  // Any name that begins with kNoOne counts as empty, not only an exact match.
  return record.name.starts_with(kNoOne);
}

std::string emptyPlaces(int first, int last) {
  if (first == last) return "place " + std::to_string(first) + " empty";
  return "places " + std::to_string(first) + " to " + std::to_string(last) + " empty";
}

std::string place(int rank, const TopTenRecord& record) {
  return std::to_string(rank) + ". " + record.name + ", " + std::to_string(record.wordsTried) +
         (record.wordsTried == 1 ? " word, " : " words, ") +
         std::to_string(roundedPercent(record.percentage)) + " percent, " + record.date + ' ' +
         record.time;
}

}  // namespace

std::string spokenTopTen(const TopTen& table) {
  std::string text;
  const int places = static_cast<int>(table.size());
  // The index moves inside the body: by one past a held place, or past the whole run of an empty
  // one.
  for (int i = 0; i < places;) {
    // The break goes before every line but the first, so the text never ends in a line end.
    if (!text.empty()) text += '\n';
    if (!empty(table[i])) {
      text += place(i + 1, table[i]);
      ++i;
      continue;
    }
    int last = i;
    while (last + 1 < places && empty(table[last + 1])) ++last;
    text += emptyPlaces(i + 1, last + 1);
    i = last + 1;
  }
  return text;
}

void speakTopTen(const TopTen& table, int firstRow) {
  // Ten places from row 6 are spoken over rows 6 to 15, columns 1 to kColumns.
  platform::speakAs(1, firstRow, platform::kColumns, firstRow + static_cast<int>(table.size()) - 1,
                    spokenTopTen(table));
}

}  // namespace kids
