// Where everything of the glass cockpit's assumed-temperature panel lies.
#pragma once

#include "elements.h"

namespace ryxassumed_layout {
constexpr gauge::Place FACE = {1, 0, 0, 225, 106};
}
