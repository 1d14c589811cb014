#pragma once

namespace kit {

// The start-up title screen of the program, right after start-up has cleared the screen.
void showTitleBox();

}  // namespace kit
