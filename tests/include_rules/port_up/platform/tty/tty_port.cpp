#include "platform/tty/tty_port.hpp"

#include "platform/pc.hpp"
