#pragma once
#include <memory>
#include <string>

#include "platform/device.hpp"

namespace platform::tty {

// The real terminal as the PC's screen and keyboard.
class Terminal : public Device {
 public:
  // Gives the terminal back at once (modes, colours, cursor); safe to call more than once.
  virtual void restore() = 0;
  // The orderly end: the last screen stays visible, the cursor where the program left it.
  virtual void finish(const Frame& last) = 0;
};

// Opens the controlling terminal, or returns null with a one-line reason when standard input or
// output is not a terminal, or TERM is unset or dumb.
std::unique_ptr<Terminal> openTerminal(std::string& refusal);

}  // namespace platform::tty
