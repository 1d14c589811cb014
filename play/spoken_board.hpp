#pragma once
#include <string>
#include <string_view>

// What a screen reader says for the play screen's board in place of its cells, which alone do
// not say it: the word so far with its gaps, and the misses listed with their count.
namespace play {

// "Word: S, blank, N, K": the word's characters that shown holds, "blank" for the others.
std::string spokenWord(std::string_view word, std::string_view shown);
// "Letters not used: E, T. 2 misses of 11."
std::string spokenMisses(std::string_view misses);

// Hands the screen the word's and the misses' spoken forms; call after the board's cells change.
void speakWord(std::string_view word, std::string_view shown);
void speakMisses(std::string_view misses);

}  // namespace play
