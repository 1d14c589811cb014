#pragma once
#include <string_view>

#include "play/edition.hpp"

// nooselet, the children's edition: everything in which it differs from the party edition.
namespace kids {

// Its kit and play styles, with its help pages and remarks; main hands it over once.
extern const play::Edition kEdition;

inline constexpr std::string_view kWordListFile = "NOOSELET.LST";  // when none is named
inline constexpr std::string_view kScoreFile = "NOOSELET.SCO";

}  // namespace kids
