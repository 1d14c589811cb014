#pragma once

namespace kit {

// The console as both programs begin: the start attribute remembered, the whole screen the
// window, the display detected, a blue background on colour, the screen cleared, the cursor
// hidden, the random numbers seeded and the sound on.
void startUp();

}  // namespace kit
