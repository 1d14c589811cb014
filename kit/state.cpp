#include "kit/state.hpp"

namespace kit {

KitState state;

}  // namespace kit
