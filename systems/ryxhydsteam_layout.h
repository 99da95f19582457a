// Where everything of the analog cockpit's hydraulic panel lies (face 288 by 440): the two HYD
// PRESS dials at the top, the HYD PUMPS row under them (L ENG, the guarded TRNS, R ENG, and AUX
// below TRNS), the two HYD FLUID QUANTITY dials at the bottom; left system on the left.
#pragma once

#include "hydpanel_layout.h"

namespace ryxhydsteam_layout {

using namespace hydpanel_layout;

constexpr Place FACE = {1, 0, 0, 288, 440};
constexpr Place LIT_LEGENDS = {2, 0, 0, 288, 440};

// The two ENG switches show the same three pictures: OFF (down), LOW (centre), HI (up).
constexpr Place L_ENG_SWITCH = switch_at(3, 36, 186);
constexpr Place R_ENG_SWITCH = switch_at(3, 224, 186);
constexpr Place TRNS_SWITCH = switch_at(6, 130, 186);  // OFF (down), ON (up)

// Needles turn about their dial's centre (the place's x, y) and reach the marks, 44 pixels out.
constexpr int32_t NEEDLE_WIDTH = 48, NEEDLE_HEIGHT = 8, NEEDLE_PIVOT = 4, NEEDLE_REACH = 44, DIAGONAL = 31;
constexpr Place needle_at(int32_t bitmap, int32_t x, int32_t y) {
    return {bitmap, x, y, NEEDLE_WIDTH, NEEDLE_HEIGHT, NEEDLE_PIVOT, NEEDLE_PIVOT};
}
constexpr Place L_QUANTITY_NEEDLE = needle_at(8, 72, 386);
constexpr Place R_QUANTITY_NEEDLE = needle_at(9, 216, 386);
constexpr Place L_PRESSURE_NEEDLE = needle_at(10, 72, 70);
constexpr Place R_PRESSURE_NEEDLE = needle_at(11, 216, 70);

// The guard covers TRNS when closed; open, only its hinged tab shows above the switch. The tab is
// the guard's click box, so that the switch's own boxes stay free below it.
constexpr Place TRNS_GUARD = {12, 122, 168, 44, 82};  // closed, open
constexpr Place TRNS_GUARD_TAB = area(122, 168, 44, 16);
constexpr Place AUX_SWITCH = switch_at(14, 130, 270);  // OFF (centre), ON (up), OVRD (down)

// Pressure: 0 at seven-thirty to 30 (3000 psi) at four-thirty, clockwise; quantity: empty at nine
// o'clock to full at three.
constexpr gauge::PixPoint from_pivot(const Place& needle, int32_t dx, int32_t dy) {
    return {needle.x + dx, needle.y + dy};
}
constexpr Scale<2> pressure_scale(const Place& needle) {
    return {{mark(from_pivot(needle, -DIAGONAL, DIAGONAL), 0), mark(from_pivot(needle, DIAGONAL, DIAGONAL), 30)}};
}
constexpr Scale<2> quantity_scale(const Place& needle) {
    return {{mark(from_pivot(needle, -NEEDLE_REACH, 0), 0), mark(from_pivot(needle, NEEDLE_REACH, 0), 1)}};
}
constexpr Scale<2> L_PRESSURE_SCALE = pressure_scale(L_PRESSURE_NEEDLE);
constexpr Scale<2> R_PRESSURE_SCALE = pressure_scale(R_PRESSURE_NEEDLE);
constexpr Scale<2> L_QUANTITY_SCALE = quantity_scale(L_QUANTITY_NEEDLE);
constexpr Scale<2> R_QUANTITY_SCALE = quantity_scale(R_QUANTITY_NEEDLE);

}  // namespace ryxhydsteam_layout
