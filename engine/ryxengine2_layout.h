// Where everything of the secondary engine display lies (face 226 by 564, portrait). Engine 1 and
// the left hydraulic system on the left, engine 2 and the right system on the right; from the
// top: TAT, FUEL TEMP, OIL PRESS, OIL TEMP, OIL QTY, HYDRAULIC PRESS, HYD QTY, FLAPS, SLATS.
#pragma once

#include "elements.h"

namespace ryxengine2_layout {
constexpr gauge::Place FACE = {1, 0, 0, 226, 564};
constexpr gauge::Place LIT_LEGENDS = {2, 0, 0, 226, 564};

// Numeric windows (text only), 24 pixels high (a 19-pixel segment font): the side windows are wide
// enough for four characters, the oil temperature at 0 degrees Rankine reading -273.
constexpr int32_t WINDOW_HEIGHT = 24, SIDE_WINDOW_WIDTH = 66, LEFT_WINDOW_X = 10, RIGHT_WINDOW_X = 150;
constexpr int32_t FIRST_ROW_Y = 58, ROW_PITCH = 46;
constexpr gauge::Place left_window(int32_t row) {
    return gauge::area(LEFT_WINDOW_X, FIRST_ROW_Y + ROW_PITCH * row, SIDE_WINDOW_WIDTH, WINDOW_HEIGHT);
}
constexpr gauge::Place right_window(int32_t row) {
    return gauge::area(RIGHT_WINDOW_X, FIRST_ROW_Y + ROW_PITCH * row, SIDE_WINDOW_WIDTH, WINDOW_HEIGHT);
}
constexpr gauge::Place TAT_WINDOW = gauge::area(85, 12, 56, WINDOW_HEIGHT);
constexpr gauge::Place FUEL_TEMP_LEFT_WINDOW = left_window(0);
constexpr gauge::Place FUEL_TEMP_RIGHT_WINDOW = right_window(0);
constexpr gauge::Place OIL_PRESS_ENG1_WINDOW = left_window(1);
constexpr gauge::Place OIL_PRESS_ENG2_WINDOW = right_window(1);
constexpr gauge::Place OIL_TEMP_ENG1_WINDOW = left_window(2);
constexpr gauge::Place OIL_TEMP_ENG2_WINDOW = right_window(2);
constexpr gauge::Place OIL_QTY_ENG1_WINDOW = left_window(3);
constexpr gauge::Place OIL_QTY_ENG2_WINDOW = right_window(3);
constexpr gauge::Place HYD_PRESS_LEFT_WINDOW = left_window(4);
constexpr gauge::Place HYD_PRESS_RIGHT_WINDOW = right_window(4);
constexpr gauge::Place HYD_QTY_LEFT_WINDOW = left_window(5);
constexpr gauge::Place HYD_QTY_RIGHT_WINDOW = right_window(5);
constexpr uint32_t WINDOW_COLOUR = gauge::rgb(240, 240, 240);

// Flap pointers beside the FLAPS scale, 0 to 40 degrees over 124 pixels (y 339 to 463); they move
// down the scale by this many pixels a degree.
constexpr gauge::Place FLAP_POINTER_LEFT = {3, 84, 334, 18, 10};
constexpr gauge::Place FLAP_POINTER_RIGHT = {4, 124, 334, 18, 10};
constexpr double FLAP_SCALE_END_DEGREES = 40;
constexpr double FLAP_POINTER_PIXELS_PER_DEGREE = 124 / FLAP_SCALE_END_DEGREES;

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
