#pragma once

// The two prompt lines under the party edition's input fields.
namespace kit {

void showFieldPrompts();  // rows 12 and 14
void showWordPrompts();   // rows 14 and 16

}  // namespace kit
