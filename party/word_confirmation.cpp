/*
 * Sets up the shared lettered-list confirmation for the mystery words: no head entry, a title,
 * letters from A, the word field with its prompts on row 9, and empty corrections ignored.
 */
#include "party/word_confirmation.hpp"

#include "party/edition.hpp"
#include "party/word_field.hpp"

namespace party {

namespace {

// An empty correction leaves the list as it was.
constexpr LetteredList kWords{
    .head = nullptr,
    .title = "Words Entered",
    .entryColumn = 26,
    .firstLetter = 'A',
    .choiceColumn = 15,
    .choiceLine = "Press <Y>es or Letter of Word to be changed <A to L>",
    .entryScreen = {9, kWordPrompts, &wordField, EmptyEntry::ignored},
    .changeHeading = "Re-enter Word Number ",
    .addHeading = "Enter New Word Number ",
    .keepsCountOnEscape = false,
};

}  // namespace

// kWords has no head entry, so no head name is passed and the first word takes the letter A.
ListEnd confirmWords(MysteryWords& mystery) {
  return confirmList(kWords, wordsOf(mystery), nullptr);
}

}  // namespace party
