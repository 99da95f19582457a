// Where everything of the analog cockpit's ELECTRIC panel lies: the family's places
// (ryxannelec_layout.h) and RADIO FAN OFF and FLT RECORDER OFF in the bottom row.
#pragma once

#include "ryxannelec_layout.h"

namespace ryxannelecs_layout {

using namespace ryxannelec_layout;

constexpr Place RADIO_FAN_OFF = lamp_at(23, 0, BOTTOM_ROW);
constexpr Place FLT_RECORDER_OFF = lamp_at(25, 1, BOTTOM_ROW);

}  // namespace ryxannelecs_layout
