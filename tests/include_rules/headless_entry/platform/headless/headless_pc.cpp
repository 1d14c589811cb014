#include "platform/entry/run.hpp"
