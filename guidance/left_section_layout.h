// Where the left section of the glareshield lies, the same in the one-piece panel and in the left
// panel: its two windows and its click boxes. The switch and knob pictures are each panel's own.
#pragma once

#include "elements.h"

namespace left_section_layout {
constexpr gauge::Place NAV_FREQUENCY_WINDOW = gauge::area(184, 34, 116, 34);
constexpr gauge::Place COURSE_WINDOW = gauge::area(340, 34, 90, 34);

// The VHF NAV knob under the NAV window: its inner knob in the middle, the outer ring on either side.
constexpr gauge::Place NAV_INNER_RIGHT = gauge::area(242, 98, 16, 40);
constexpr gauge::Place NAV_OUTER_RIGHT = gauge::area(258, 98, 16, 40);
constexpr gauge::Place NAV_INNER_LEFT = gauge::area(226, 98, 16, 40);
constexpr gauge::Place NAV_OUTER_LEFT = gauge::area(210, 98, 16, 40);
// The CRS knob under the course window, centred at (385, 118).
constexpr gauge::Place CRS_LEFT = gauge::area(363, 96, 22, 44);
constexpr gauge::Place CRS_RIGHT = gauge::area(385, 96, 22, 44);
// The WING LDG LTS switch's two halves; the NOSE LTS knob is clicked on its picture.
constexpr gauge::Place WING_LDG_LTS_UPPER = gauge::area(36, 52, 40, 32);
constexpr gauge::Place WING_LDG_LTS_LOWER = gauge::area(36, 84, 40, 32);
}  // namespace left_section_layout
