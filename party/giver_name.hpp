#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "party/edition.hpp"
#include "party/entry_screen.hpp"

namespace party {

inline constexpr std::string_view kGiverHeading =
    "Enter name of person who is going to enter the mystery word";
inline constexpr EntryScreen kGiverScreen{6, {}, &kNameField, EmptyEntry::askedAgain};

// Asks for the word-giver's name until one is typed; empty after Escape.
std::optional<std::string> enterGiverName();

}  // namespace party
