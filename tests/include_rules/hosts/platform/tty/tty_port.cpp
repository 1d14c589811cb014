#include "platform/tty/tty_port.hpp"

#include "platform/web/page_bridge.hpp"
