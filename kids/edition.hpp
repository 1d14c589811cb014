#pragma once
#include "play/edition.hpp"

namespace kids {

// nooselet: the children's edition, with its word list and its Top Ten file.
inline constexpr play::Edition kEdition{kit::kidsKit, play::kidsStyle, "NOOSELET.LST",
                                        "NOOSELET.SCO"};

}  // namespace kids
