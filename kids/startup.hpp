#pragma once

namespace kids {

// Prepares the console and the records; ends the program when the word list cannot be loaded.
void kidsStartup();

}  // namespace kids
