#pragma once
#include "play/edition.hpp"

namespace party {

// gallowsfest: the party edition, which reads and writes no files.
inline constexpr play::Edition kEdition{kit::partyKit, play::partyStyle, {}, {}};

}  // namespace party
