#include "kids/menu.hpp"

#include "kids/picker.hpp"
