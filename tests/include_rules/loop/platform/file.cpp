#include "platform/file.hpp"

#include "platform/disk.hpp"
