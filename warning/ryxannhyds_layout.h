// Where everything of the analog cockpit's HYD & ANTI-SKID panel lies: the family's places
// (ryxannhyd_layout.h).
#pragma once

#include "ryxannhyd_layout.h"

namespace ryxannhyds_layout {

using namespace ryxannhyd_layout;

}  // namespace ryxannhyds_layout
