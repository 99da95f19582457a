// Where everything of the left glareshield panel lies (492 by 168). The panel's own artwork lies
// outside the gauge: its face and lit overlay are entirely black, so only the windows, the switch
// and knob pictures are drawn here. The windows and click boxes are the left section's.
#pragma once

#include "elements.h"
#include "left_section_layout.h"

namespace ryxglareleft_layout {
constexpr gauge::Place FACE = {1, 0, 0, 492, 168};
constexpr gauge::Place LIT_OVERLAY = {2, 0, 0, 492, 168};

constexpr gauge::Place WING_LDG_LTS_SWITCH = {3, 36, 52, 40, 64};  // RET, EXT OFF, EXT ON
constexpr gauge::Place NOSE_LTS_KNOB = {6, 112, 60, 48, 48};       // off, on

constexpr gauge::Place NAV_FREQUENCY_WINDOW = left_section_layout::NAV_FREQUENCY_WINDOW;
constexpr gauge::Place COURSE_WINDOW = left_section_layout::COURSE_WINDOW;

// The CRS knob picture turns about its centre; its marks straight up and straight down.
constexpr gauge::PixPoint CRS_KNOB_CENTRE = {385, 118};
constexpr int32_t CRS_KNOB_MARK_RADIUS = 16;
constexpr gauge::Place CRS_KNOB_PICTURE = {8, CRS_KNOB_CENTRE.x, CRS_KNOB_CENTRE.y, 44, 44, 22, 22};
}  // namespace ryxglareleft_layout
