#include "platform/tty/raw_mode.hpp"

namespace platform::tty {

bool readModes(int fd, Modes& modes) {
  if (tcgetattr(fd, &modes.saved) != 0) return false;
  termios raw = modes.saved;
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | INPCK |
                                        PARMRK | BRKINT);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_cflag |= CS8;
  // A read returns what has arrived, at once; poll does the waiting.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  modes.raw = raw;
  return true;
}

}  // namespace platform::tty
