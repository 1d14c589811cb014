#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Keyboard operations over the PC's key queue; they report through state.session.lastKey.
namespace kit {

// The key codes the screens act on; an extended key is kExtended and then its second code.
inline constexpr std::uint8_t kExtended = 0;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;

void flushKeys();                    // discards waiting keys; lastKey becomes 0
std::uint8_t waitEnterOrEscape();    // flushes, then waits for Enter or Escape and returns it
std::uint8_t readAnyKey();           // waits for one code, stores it in lastKey as it came
std::uint8_t readUpcasedKey();       // waits for one code, upper-cases a-z, stores it in lastKey
void upcaseText(std::string& text);  // a-z to A-Z, nothing else
// Waits for one of the accepted codes, dropping the others without a sound; each code read is
// stored in lastKey.
std::uint8_t readKeyAmong(std::string_view accepted);

}  // namespace kit
