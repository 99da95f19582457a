// Where everything of the secondary engine display lies (face 226 by 564, portrait). Engine 1 and
// the left hydraulic system on the left, engine 2 and the right system on the right; from the
// top: TAT, FUEL TEMP, OIL PRESS, OIL TEMP, OIL QTY, HYDRAULIC PRESS, HYD QTY, FLAPS, SLATS.
#pragma once

#include "elements.h"

namespace ryxengine2_layout {
constexpr gauge::Place FACE = {1, 0, 0, 226, 564};
constexpr gauge::Place LIT_LEGENDS = {2, 0, 0, 226, 564};

// Numeric windows (text only).
constexpr gauge::Place TAT_WINDOW = gauge::area(85, 12, 56, 24);
constexpr gauge::Place FUEL_TEMP_LEFT_WINDOW = gauge::area(20, 58, 56, 24);
constexpr gauge::Place FUEL_TEMP_RIGHT_WINDOW = gauge::area(150, 58, 56, 24);
constexpr gauge::Place OIL_PRESS_ENG1_WINDOW = gauge::area(20, 104, 56, 24);
constexpr gauge::Place OIL_PRESS_ENG2_WINDOW = gauge::area(150, 104, 56, 24);
constexpr gauge::Place OIL_TEMP_ENG1_WINDOW = gauge::area(20, 150, 56, 24);
constexpr gauge::Place OIL_TEMP_ENG2_WINDOW = gauge::area(150, 150, 56, 24);
constexpr gauge::Place OIL_QTY_ENG1_WINDOW = gauge::area(20, 196, 56, 24);
constexpr gauge::Place OIL_QTY_ENG2_WINDOW = gauge::area(150, 196, 56, 24);
constexpr gauge::Place HYD_PRESS_LEFT_WINDOW = gauge::area(20, 242, 56, 24);
constexpr gauge::Place HYD_PRESS_RIGHT_WINDOW = gauge::area(150, 242, 56, 24);
constexpr gauge::Place HYD_QTY_LEFT_WINDOW = gauge::area(20, 288, 56, 24);
constexpr gauge::Place HYD_QTY_RIGHT_WINDOW = gauge::area(150, 288, 56, 24);
constexpr uint32_t WINDOW_COLOUR = gauge::rgb(240, 240, 240);

// Flap pointers beside the FLAPS scale; they move down the scale by this many pixels a degree.
constexpr gauge::Place FLAP_POINTER_LEFT = {3, 84, 334, 18, 10};
constexpr gauge::Place FLAP_POINTER_RIGHT = {4, 124, 334, 18, 10};
constexpr double FLAP_POINTER_PIXELS_PER_DEGREE = 4.0;

// Lights, each a dim and a bright picture.
constexpr gauge::Place SLATS_TO_LIGHT = {5, 8, 506, 48, 22};
constexpr gauge::Place SLATS_DISAG_LIGHT = {7, 62, 506, 48, 22};
constexpr gauge::Place SLATS_LAND_LIGHT = {9, 170, 506, 48, 22};
constexpr gauge::Place SLATS_AUTO_LIGHT = {11, 116, 506, 48, 22};
constexpr gauge::Place LOW_OIL_PRESS_35_ENG1_LIGHT = {13, 82, 102, 30, 13};
constexpr gauge::Place LOW_OIL_PRESS_35_ENG2_LIGHT = {15, 114, 102, 30, 13};
constexpr gauge::Place LOW_OIL_PRESS_40_ENG1_LIGHT = {17, 82, 117, 30, 13};
constexpr gauge::Place LOW_OIL_PRESS_40_ENG2_LIGHT = {19, 114, 117, 30, 13};
constexpr gauge::Place OIL_TEMP_135_ENG1_LIGHT = {21, 82, 148, 30, 13};
constexpr gauge::Place OIL_TEMP_135_ENG2_LIGHT = {23, 114, 148, 30, 13};
constexpr gauge::Place OIL_TEMP_165_ENG1_LIGHT = {25, 82, 163, 30, 13};
constexpr gauge::Place OIL_TEMP_165_ENG2_LIGHT = {27, 114, 163, 30, 13};
constexpr gauge::Place HYD_QTY_LOW_LEFT_LIGHT = {29, 82, 293, 30, 13};
constexpr gauge::Place HYD_QTY_LOW_RIGHT_LIGHT = {31, 114, 293, 30, 13};
}  // namespace ryxengine2_layout
