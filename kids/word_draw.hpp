#pragma once

namespace kids {

// Picks an entry of the word list not used in the turn and marks it used; the list starts over
// when the draw meets too many used words. Needs at least one word loaded.
void drawWord();

}  // namespace kids
