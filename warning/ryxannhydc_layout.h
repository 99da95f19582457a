// Where everything of the combined cockpit's HYD & ANTI-SKID panel lies: the family's places
// (ryxannhyd_layout.h).
#pragma once

#include "ryxannhyd_layout.h"

namespace ryxannhydc_layout {

using namespace ryxannhyd_layout;

}  // namespace ryxannhydc_layout
