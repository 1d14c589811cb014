/*
 * Loops on upper-cased keys until Y, Escape or a letter from A to lastLetter arrives.
 */
#include "party/list_choice.hpp"

#include "kit/keys.hpp"

namespace party {

std::uint8_t readListChoice(char lastLetter) {
  for (;;) {
    const std::uint8_t key = kit::readUpcasedKey();
    if (key == 'Y' || key == kit::kEscape || (key >= 'A' && key <= lastLetter)) return key;
  }
}

}  // namespace party
