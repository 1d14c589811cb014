/*
 * Defines the one field the word-giver types each mystery word into: column 27 of row 11, as wide
 * as a name, and limited to wordLetters.
 */
#include "party/word_field.hpp"

#include "party/records.hpp"

namespace party {

const kit::Field wordField{.column = 27,
                           .row = 11,
                           .width = static_cast<int>(kMaxNameLength),
                           .blanks = static_cast<int>(kMaxNameLength),
                           .prompts = {},
                           .clicksOnOpening = true,
                           .flushesOnOpening = true,
                           .hidesCursorAtEnd = true,
                           .echoCue = kit::FieldCue::click,
                           .refusedKey = '0',
                           .letters = wordLetters};

// Each call runs the field afresh from wordField. enterWords calls it once per word and stops when
// it gets empty text.
kit::FieldResult editWordField() {
  return kit::editField(wordField);
}

}  // namespace party
