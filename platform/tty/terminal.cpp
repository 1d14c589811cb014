/*
 * Opens the real terminal only when descriptors 0 and 1 are terminals whose modes can be read and
 * TERM is set and not dumb; otherwise it fills the refusal and returns null.
 */
#include "platform/tty/terminal.hpp"

#include <unistd.h>

#include "platform/tty/tty_terminal.hpp"

namespace platform::tty {

std::unique_ptr<Terminal> openTerminal(std::string& refusal) {
  ansi::Environment env = ansi::readEnvironment();
  Modes modes;
  if (!isatty(0) || !isatty(1) || !readModes(0, modes)) {
    refusal = "standard input and output must be a terminal";
    return nullptr;
  }
  if (env.term.empty() || env.term == "dumb") {
    refusal = "this terminal cannot show the screen (TERM is unset or dumb)";
    return nullptr;
  }
  return std::make_unique<TtyTerminal>(ansi::kindOf(env), modes);
}

}  // namespace platform::tty
