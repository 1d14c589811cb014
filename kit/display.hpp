#pragma once
#include <cstdint>
#include <string_view>

// Display detection, colour, cursor and whole rows. Texts are CP437.
namespace kit {

void detectDisplay();
void setColour(int colour);               // 0-255; 16 or more blinks; only on a colour display
void setCursorShape(std::uint8_t shape);  // 0 underline, 1 block
void hideCursor();
void clearRow(int row);
int centredColumn(std::string_view text);         // where centreText starts it
void centreText(int row, std::string_view text);  // then ends the line
void centreRow(int row, std::string_view text);
void clearInnerWindow();  // columns 6-75 of rows 3-21

}  // namespace kit
