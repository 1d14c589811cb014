/*
 * Defines the single kit state and the checked accessor for the chosen edition's style.
 */
#include "kit/state.hpp"

#include <stdexcept>

namespace kit {

KitState state;

const KitStyle& style() {
  if (state.setup.style == nullptr)
    throw std::logic_error("no edition was chosen for the console kit");
  return *state.setup.style;
}

}  // namespace kit
