/*
 * Keeps the chosen edition's styles: the kit's goes into shared state, the play's into a
 * file-local pointer that playStyle reads.
 */
#include "play/edition.hpp"

#include <stdexcept>

#include "kit/state.hpp"

namespace play {

namespace {
const PlayStyle* chosen = nullptr;
}

void chooseEdition(const Edition& edition) {
  kit::state.setup.style = &edition.kit;
  chosen = &edition.play;
}

const PlayStyle& playStyle() {
  if (chosen == nullptr) throw std::logic_error("no edition was chosen for the play");
  return *chosen;
}

}  // namespace play
