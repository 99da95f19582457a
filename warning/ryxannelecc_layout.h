// Where everything of the combined cockpit's ELECTRIC panel lies: the family's places
// (ryxannelec_layout.h) and two blank test-only lamps in the bottom row.
#pragma once

#include "ryxannelec_layout.h"

namespace ryxannelecc_layout {

using namespace ryxannelec_layout;

constexpr Place TEST_ONLY_BOTTOM = group_at(23, BOTTOM_ROW, 1);

}  // namespace ryxannelecc_layout
