#include "platform/host.hpp"
#include "platform/pc.hpp"
