// Where everything of the glass cockpit's right glareshield panel lies. Its face and lit overlay
// are black: the panel around it is the cockpit's own picture.
#pragma once

#include "glareright_layout.h"

namespace ryxglarerightg_layout {

using namespace glareright_layout;

constexpr Place FACE = {1, 0, 0, FACE_WIDTH, FACE_HEIGHT};
constexpr Place LIT_OVERLAY = {2, 0, 0, FACE_WIDTH, FACE_HEIGHT};

// ---- Windows ----------------------------------------------------------------------------------
constexpr Place IAS_WINDOW = window_at(150, 92);
constexpr Place MACH_WINDOW = over(IAS_WINDOW);
constexpr Place HEADING_WINDOW = window_at(384, 80);
constexpr Place CLIMB_WINDOW = window_at(474, 100);
constexpr Place DESCENT_WINDOW = over(CLIMB_WINDOW);
constexpr Place LEVEL_WINDOW = window_at(489, 100);  // 15 pixels right of the other two
constexpr Place ALTITUDE_WINDOW = window_at(716, 120);
constexpr Place LOW_ALTITUDE_WINDOW = over(ALTITUDE_WINDOW);
constexpr Place LOCALIZER_TAP = area(0, 158, 30, 10);
constexpr Place GLIDESLOPE_TAP = area(30, 158, 30, 10);

// ---- Switches, light and knobs ----------------------------------------------------------------
constexpr Place FD_SWITCH = switch_at(3, 20);
constexpr Place AUTOTHROTTLE_SWITCH = switch_at(5, 256);
constexpr Place AUTOPILOT_SWITCH = switch_at(7, 664);
constexpr Place TURB_LIGHT = {9, 586, 130, 58, 20};
constexpr Place HEADING_KNOB = knob_at(11, 424, 104);
constexpr Place SPEED_KNOB = knob_at(12, 196, 104);
constexpr Scale<2> HEADING_KNOB_SCALE = knob_scale(HEADING_KNOB);
constexpr Scale<2> SPEED_KNOB_SCALE = knob_scale(SPEED_KNOB);

// ---- Click boxes ------------------------------------------------------------------------------
constexpr Place GA_BUTTON = button_at(10, 3, 56);
constexpr Place SPD_SEL_BUTTON = button_at(74, 1, 66);
constexpr Place MACH_SEL_BUTTON = button_at(74, 2, 66);
constexpr Place EPR_LIM_BUTTON = button_at(74, 3, 66);
constexpr Place SPEED_KNOB_LEFT = knob_left(196, 104);
constexpr Place SPEED_MODE_CHANGEOVER = knob_middle(196, 104);
constexpr Place SPEED_KNOB_RIGHT = knob_right(196, 104);
constexpr Place FMS_NAV_BUTTON = button_at(304, 0);
constexpr Place VOR_LOC_BUTTON = button_at(304, 1);
constexpr Place ILS_BUTTON = button_at(304, 2);
constexpr Place AUTO_LAND_BUTTON = button_at(304, 3);
constexpr Place HEADING_KNOB_LEFT = knob_left(424, 104);
constexpr Place HEADING_KNOB_PUSH = knob_middle(424, 104);
constexpr Place HEADING_KNOB_RIGHT = knob_right(424, 104);
constexpr Place PITCH_WHEEL_UPPER = area(500, 66, 32, 38);
constexpr Place PITCH_WHEEL_LOWER = area(500, 104, 32, 38);
constexpr Place VNAV_BUTTON = button_at(580, 0);
constexpr Place VERT_SPD_BUTTON = button_at(580, 1);
constexpr Place ALT_HOLD_BUTTON = button_at(580, 2);
constexpr Place TURB_BUTTON = button_at(580, 3);
constexpr Place ALT_KNOB_UPPER_LEFT = area(746, 72, 30, 18);
constexpr Place ALT_KNOB_UPPER_RIGHT = area(776, 72, 30, 18);
constexpr Place ALT_KNOB_LEFT = area(746, 90, 24, 44);
constexpr Place ALT_KNOB_PUSH = area(770, 96, 12, 32);
constexpr Place ALT_KNOB_RIGHT = area(782, 90, 24, 44);

}  // namespace ryxglarerightg_layout
