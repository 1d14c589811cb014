#include "play/edition.hpp"

#include "kit/state.hpp"

namespace play {

void chooseEdition(const Edition& edition) {
  kit::state.style = &edition.kit;
}

}  // namespace play
