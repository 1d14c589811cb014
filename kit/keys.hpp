#pragma once
#include <cstdint>
#include <string>

// Keyboard operations over the PC's key queue; they report through state.lastKey.
namespace kit {

void flushKeys();                    // discards waiting keys; lastKey becomes 0
void waitEnterOrEscape();            // flushes, then waits for 13 or 27
std::uint8_t readUpcasedKey();       // waits for one code, upper-cases a-z, stores it in lastKey
void upcaseText(std::string& text);  // a-z to A-Z, nothing else

}  // namespace kit
