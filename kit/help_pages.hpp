#pragma once

namespace kit {

// The maker's page and the two instruction pages of the program; lastKey holds the key that
// ended the last page shown.
void showHelpPages();

}  // namespace kit
