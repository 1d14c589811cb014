#pragma once
#include <span>
#include <string_view>

// Prompt lines at fixed places, each written with printMarkup and no line end.
namespace kit {

struct PromptLine {
  int column;
  int row;
  std::string_view text;
};

using Prompts = std::span<const PromptLine>;

void showPrompts(Prompts prompts);

}  // namespace kit
