#include "platform/entry/run.hpp"

#include "platform/tty/tty_host.hpp"
