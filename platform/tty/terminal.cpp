#include "platform/tty/terminal.hpp"

namespace platform::tty {

std::unique_ptr<Terminal> openTerminal(std::string& refusal) {
  refusal = "the terminal is not supported yet";
  return nullptr;
}

}  // namespace platform::tty
