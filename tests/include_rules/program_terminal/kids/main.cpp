#include "platform/byte_terminal.hpp"
#include "platform/pc.hpp"
