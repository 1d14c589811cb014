#pragma once

namespace kit {

// The program's farewell in the colours it found at start: its name and a goodbye typed out,
// the signature, and the console given back with the underline cursor at column 1 of row 14.
void showFarewell();

}  // namespace kit
