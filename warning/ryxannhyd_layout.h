// Where everything of the two HYD & ANTI-SKID panels lies (face 165 by 209): ELEVATOR PWR ON and
// PARKING BRAKE ON, RUDDER CONT MANUAL beside the spoiler lamp, the test-only group (reverser
// accumulators, hydraulic temperatures), the four anti-skid lamps, and the two pressure lamps.
#pragma once

#include "lamp_panel_layout.h"

namespace ryxannhyd_layout {

using namespace lamp_panel_layout;

constexpr Place FACE = {1, 0, 0, PANEL_WIDTH, 209};
constexpr Place TITLE_GLOW = title_glow_at(2);
constexpr Place ELEVATOR_PWR_ON = lamp_at(3, 0, 0);
constexpr Place PARKING_BRAKE_ON = lamp_at(5, 1, 0);
constexpr Place RUDDER_CONT_MANUAL = lamp_at(7, 0, 1);
constexpr Place TEST_ONLY_GROUP = group_at(9, 2, 2);
constexpr Place ANTI_SKID = group_at(11, 4, 2);
constexpr Place L_HYD_PRESS_LOW = lamp_at(13, 0, 6);
constexpr Place R_HYD_PRESS_LOW = lamp_at(15, 1, 6);
constexpr Place SPOILER_LAMP = lamp_at(17, 1, 1);

}  // namespace ryxannhyd_layout
