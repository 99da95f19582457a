// Where everything of the airframe 82 hydraulic panel lies (a full panel picture of 332 by 588,
// whose dials are painted): the HYD PRESS dials at the top, the ENG pump switches with AUX between
// them, ALT under AUX, the HYD FLUID QUANTITY dials, and at the bottom the block of pump-case
// figures, the left system's column on the left.
#pragma once

#include "hydpanel_layout.h"

namespace ryxhyd82_layout {

using namespace hydpanel_layout;

constexpr Place FACE = {1, 0, 0, 332, 588};

// The two ENG switches show the same three pictures: OFF (down), LOW (centre), HI (up).
constexpr Place L_ENG_SWITCH = switch_at(2, 48, 214);
constexpr Place R_ENG_SWITCH = switch_at(2, 256, 214);
constexpr Place AUX_SWITCH = switch_at(5, 152, 214);  // OFF (down), ON (up)
constexpr Place ALT_SWITCH = switch_at(7, 152, 292);  // OFF (down), ON (up)

// The pump-case figures, from the top: HI, XFER, LOW, XFER LOW, ZERO.
constexpr int32_t FIGURE_TOP = 484, FIGURE_ROW = 18, FIGURE_WIDTH = 28, FIGURE_HEIGHT = 16;
constexpr int32_t LEFT_FIGURES_X = 120, RIGHT_FIGURES_X = 200;
constexpr Place figure_at(int32_t x, int32_t row) {
    return area(x, FIGURE_TOP + row * FIGURE_ROW, FIGURE_WIDTH, FIGURE_HEIGHT);
}
constexpr Place LHI_FIGURE = figure_at(LEFT_FIGURES_X, 0);
constexpr Place LXFER_FIGURE = figure_at(LEFT_FIGURES_X, 1);
constexpr Place LLOW_FIGURE = figure_at(LEFT_FIGURES_X, 2);
constexpr Place LXFERLOW_FIGURE = figure_at(LEFT_FIGURES_X, 3);
constexpr Place LZERO_FIGURE = figure_at(LEFT_FIGURES_X, 4);
constexpr Place RHI_FIGURE = figure_at(RIGHT_FIGURES_X, 0);
constexpr Place RXFER_FIGURE = figure_at(RIGHT_FIGURES_X, 1);
constexpr Place RLOW_FIGURE = figure_at(RIGHT_FIGURES_X, 2);
constexpr Place RXFERLOW_FIGURE = figure_at(RIGHT_FIGURES_X, 3);
constexpr Place RZERO_FIGURE = figure_at(RIGHT_FIGURES_X, 4);
constexpr uint32_t FIGURE_COLOUR = gauge::rgb(255, 255, 255);

}  // namespace ryxhyd82_layout
