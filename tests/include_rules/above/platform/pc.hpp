#pragma once
#include "kit/state.hpp"
