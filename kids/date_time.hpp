#pragma once

namespace kids {

// Fills records.dateText and records.timeText from the clock, as the Top Ten shows and stores
// them.
void stampDateTime();

}  // namespace kids
