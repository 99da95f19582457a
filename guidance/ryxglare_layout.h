// Where everything of the one-piece glareshield panel lies (1344 by 168). From left to right: the
// left section as the left glareshield panel has it (lights, NAV and course), then the speed,
// heading, vertical-speed and altitude groups with their buttons and switches.
#pragma once

#include "elements.h"
#include "left_section_layout.h"

namespace ryxglare_layout {
constexpr gauge::Place FACE = {1, 0, 0, 1344, 168};
constexpr gauge::Place LIT_LEGENDS = {2, 0, 0, 1344, 168};  // empty, lit legends
constexpr gauge::Place POWER_MARK = {4, 1228, 12, 14, 14};  // empty, mark

// Windows: strings drawn on the face.
constexpr gauge::Place NAV_FREQUENCY_WINDOW = left_section_layout::NAV_FREQUENCY_WINDOW;
constexpr gauge::Place COURSE_WINDOW = left_section_layout::COURSE_WINDOW;
constexpr gauge::Place MACH_WINDOW = gauge::area(566, 34, 110, 34);
constexpr gauge::Place SPEED_WINDOW_DETAIL = {6, 562, 30, 118, 42};
constexpr gauge::Place IAS_WINDOW = gauge::area(580, 34, 82, 34);  // centred in the Mach window
constexpr gauge::Place HEADING_WINDOW = gauge::area(780, 34, 80, 34);
// Wide enough for a signed speed of four digits ("-9900", five segment digits of 22 pixels).
constexpr gauge::Place VERTICAL_SPEED_WINDOW = gauge::area(922, 34, 112, 34);
// Six segment digits wide ("-68900": the simulator's selected altitude may be negative), centred
// where five digits sit so the patch still covers the first of them.
constexpr gauge::Place ALTITUDE_WINDOW = gauge::area(1124, 34, 132, 34);
constexpr gauge::Place ALTITUDE_PATCH = {7, 1134, 36, 24, 30};  // empty, patch over the first digit

// Switches and knobs.
constexpr gauge::Place FD_SWITCH_LEFT = {9, 500, 52, 40, 64};     // off, on
constexpr gauge::Place FD_SWITCH_RIGHT = {11, 1280, 52, 40, 64};  // off, on
constexpr gauge::Place AUTO_THROT_SWITCH = {13, 724, 52, 40, 64};
constexpr gauge::Place AP_ON_SWITCH = {15, 1076, 52, 40, 64};
constexpr gauge::Place NOSE_LTS_KNOB = {17, 112, 60, 48, 48};
constexpr gauge::Place WING_LDG_LTS_SWITCH = {19, 36, 52, 40, 64};  // RET, EXT OFF, EXT ON

// Click boxes, in the order of the click map, but for the left section's; the switches are
// clicked on their pictures.
constexpr gauge::Place SPD_MACH_CHANGEOVER = gauge::area(684, 38, 28, 26);
constexpr gauge::Place SPEED_LEFT = gauge::area(566, 34, 55, 34);
constexpr gauge::Place SPEED_RIGHT = gauge::area(621, 34, 55, 34);
constexpr gauge::Place PITCH_WHEEL_UPPER = gauge::area(1040, 30, 24, 40);
constexpr gauge::Place PITCH_WHEEL_LOWER = gauge::area(1040, 70, 24, 40);
constexpr gauge::Place HEADING_LEFT = gauge::area(780, 34, 40, 34);
constexpr gauge::Place HEADING_RIGHT = gauge::area(820, 34, 40, 34);
constexpr gauge::Place HDG_KNOB = gauge::area(868, 34, 34, 34);
constexpr gauge::Place ALTITUDE_RIGHT = gauge::area(1190, 34, 60, 34);
constexpr gauge::Place ALTITUDE_LEFT = gauge::area(1130, 34, 60, 34);
constexpr gauge::Place ALT_KNOB = gauge::area(1170, 100, 40, 36);
constexpr gauge::Place SPD_SEL = gauge::area(556, 104, 44, 28);
constexpr gauge::Place MACH_SEL = gauge::area(606, 104, 44, 28);
constexpr gauge::Place EPR_LIM = gauge::area(656, 104, 44, 28);
constexpr gauge::Place NAV_BUTTON = gauge::area(776, 104, 44, 28);
constexpr gauge::Place ILS_BUTTON = gauge::area(876, 104, 44, 28);
constexpr gauge::Place VERT_SPD = gauge::area(936, 104, 44, 28);
constexpr gauge::Place ALT_HOLD = gauge::area(986, 104, 44, 28);
constexpr gauge::Place VOR_LOC = gauge::area(826, 104, 44, 28);
}  // namespace ryxglare_layout
