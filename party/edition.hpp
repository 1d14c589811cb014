#pragma once
#include <string_view>

#include "kit/field.hpp"
#include "kit/prompts.hpp"
#include "play/edition.hpp"

// gallowsfest, the party edition: everything in which it differs from the children's edition.
// It reads and writes no files.
namespace party {

// Its kit and play styles, with its help pages and remarks; main hands it over once.
extern const play::Edition kEdition;

inline constexpr std::string_view kFinishPrompt =
    "Press <RETURN> when finished, <BACKSPACE> to erase";
inline constexpr std::string_view kMenuPrompt = "Press <ESC> for Menu!";
// The two prompt lines under a field, and lower down under a mystery word.
inline constexpr kit::PromptLine kFieldPrompts[] = {{15, 12, kFinishPrompt}, {29, 14, kMenuPrompt}};
inline constexpr kit::PromptLine kWordPrompts[] = {{15, 14, kFinishPrompt}, {15, 16, kMenuPrompt}};

// The name field of the word-giver and the players: 24 characters on row 9, with its prompts.
inline constexpr kit::Field kNameField{.column = 27,
                                       .row = 9,
                                       .width = 24,
                                       .blanks = 24,
                                       .prompts = kFieldPrompts,
                                       .clicksOnOpening = true,
                                       .flushesOnOpening = true,
                                       .hidesCursorAtEnd = true,
                                       .echoCue = kit::FieldCue::click,
                                       .refusedKey = '0',
                                       .letters = {}};

}  // namespace party
