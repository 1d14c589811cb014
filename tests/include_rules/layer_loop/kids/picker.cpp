#include "kids/picker.hpp"

#include "kids/menu.hpp"
