// Where everything of the combined cockpit's DOORS panel lies: the family's places
// (ryxanndoors_layout.h) and, at the top of the left column, a blank lamp above TAIL CONE.
#pragma once

#include "ryxanndoors_layout.h"

namespace ryxanndoorsc_layout {

using namespace ryxanndoors_layout;

constexpr Place TEST_ONLY_TAIL_CONE = column_group_at(TOP_ROWS_BITMAP, LEFT, 0, 2);

}  // namespace ryxanndoorsc_layout
