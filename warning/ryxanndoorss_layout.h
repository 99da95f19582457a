// Where everything of the analog cockpit's DOORS panel lies: the family's places
// (ryxanndoors_layout.h) and, at the top of the left column, TAIL CONE above CABIN OXYGEN ON.
#pragma once

#include "ryxanndoors_layout.h"

namespace ryxanndoorss_layout {

using namespace ryxanndoors_layout;

constexpr Place TAIL_CONE = lamp_at(TOP_ROWS_BITMAP, LEFT, 0);
constexpr Place CABIN_OXYGEN_ON = lamp_at(TOP_ROWS_BITMAP + 2, LEFT, 1);

}  // namespace ryxanndoorss_layout
