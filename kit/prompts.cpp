/*
 * Writes each prompt line at its own column and row, in the order given, through printMarkup.
 */
#include "kit/prompts.hpp"

#include "kit/markup.hpp"
#include "platform/pc.hpp"

namespace kit {

void showPrompts(Prompts prompts) {
  for (const PromptLine& line : prompts) {
    platform::gotoXY(line.column, line.row);
    printMarkup(line.text, 0);
  }
}

}  // namespace kit
