#pragma once
#include "kids/records.hpp"

// The Top Ten of the best turns, kept in NOOSELET.SCO.
namespace kids {

// Whether the Top Ten checks the turn before it shows the table.
enum class TopTenMode { checkAndShow, showOnly };

struct TopTenEnd {
  bool turnEntered;  // the turn took a place and was saved: it cannot be continued
};

// The table of the records' score file, after checking the player's turn against it in
// checkAndShow mode; closed by any key.
TopTenEnd showTopTen(TopTenMode mode, const KidsRecords& records);

}  // namespace kids
