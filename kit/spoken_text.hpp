#pragma once
#include <string>
#include <string_view>

// What a screen reader says for texts whose marks read as noise: key names in angle brackets and
// headings spaced out letter by letter. CP437 in and out.
namespace kit {

// The key then its word, as a person says a prompt: "<A> New Game" as "A, New Game",
// "Press Choice  <W>ord - - <M>enu" as "Press Choice: W, Word. M, Menu", "<A-I>" as "A to I",
// any other key by its name without brackets; blank runs read as one blank.
std::string spokenMarkup(std::string_view text);

// "I N S T R U C T I O N S" as the word "Instructions"; empty when the text is not a word of
// single letters parted by one blank each.
std::string spokenLetterSpaced(std::string_view text);

}  // namespace kit
