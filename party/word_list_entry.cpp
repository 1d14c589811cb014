#include "party/word_list_entry.hpp"

namespace party {

bool enterMysteryWords() {
  return false;
}

}  // namespace party
