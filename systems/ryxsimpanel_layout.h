// Where everything of the failure-simulation panel lies (face 400 by 300). TAKE OFF on the left, a
// row of buttons for each engine; on the right IN FLIGHT above MISCELLANEOUS, with the unlabelled
// left-fire strip between them. The unlabelled engine 1 failure area is the lower left corner. Each
// button's lamp lies across its top.
#pragma once

#include "elements.h"

namespace ryxsimpanel_layout {

using gauge::Place;

constexpr Place FACE = {1, 0, 0, 400, 300};

// The buttons are large enough for three rows of 7-pixel legend under the lamp.
constexpr int32_t TAKEOFF_BUTTON_SIZE = 54, BUTTON_WIDTH = 44, BUTTON_HEIGHT = 50;
constexpr int32_t LAMP_WIDTH = 26, LAMP_HEIGHT = 7;

constexpr Place takeoff_button(int32_t x, int32_t y) { return gauge::area(x, y, TAKEOFF_BUTTON_SIZE, TAKEOFF_BUTTON_SIZE); }
constexpr Place button(int32_t x, int32_t y) { return gauge::area(x, y, BUTTON_WIDTH, BUTTON_HEIGHT); }
constexpr Place lamp_of(const Place& button, int32_t bitmap) {
    return {bitmap, button.x + (button.width - LAMP_WIDTH) / 2, button.y + 4, LAMP_WIDTH, LAMP_HEIGHT};
}

// TAKE OFF: columns FAIL AT V1, FAIL AT 80 KNOTS, FIRE AT V1; the left engine's row above the right's.
constexpr int32_t TAKEOFF_COLUMN_1 = 14, TAKEOFF_COLUMN_2 = 72, TAKEOFF_COLUMN_3 = 130;
constexpr int32_t TAKEOFF_LEFT_ROW = 62, TAKEOFF_RIGHT_ROW = 140;
constexpr Place LEFT_V1_FAIL_BOX = takeoff_button(TAKEOFF_COLUMN_1, TAKEOFF_LEFT_ROW);
constexpr Place LEFT_80_FAIL_BOX = takeoff_button(TAKEOFF_COLUMN_2, TAKEOFF_LEFT_ROW);
constexpr Place LEFT_V1_FIRE_BOX = takeoff_button(TAKEOFF_COLUMN_3, TAKEOFF_LEFT_ROW);
constexpr Place RIGHT_V1_FAIL_BOX = takeoff_button(TAKEOFF_COLUMN_1, TAKEOFF_RIGHT_ROW);
constexpr Place RIGHT_80_FAIL_BOX = takeoff_button(TAKEOFF_COLUMN_2, TAKEOFF_RIGHT_ROW);
constexpr Place RIGHT_V1_FIRE_BOX = takeoff_button(TAKEOFF_COLUMN_3, TAKEOFF_RIGHT_ROW);

// The right column's four buttons a row.
constexpr int32_t COLUMN_1 = 208, COLUMN_2 = 256, COLUMN_3 = 304, COLUMN_4 = 352;
constexpr int32_t FLIGHT_ROW = 46, MISC_ROW_1 = 132, MISC_ROW_2 = 188;
constexpr Place LEFT_FLIGHT_FAIL_BOX = button(COLUMN_1, FLIGHT_ROW);
constexpr Place RIGHT_FLIGHT_FAIL_BOX = button(COLUMN_2, FLIGHT_ROW);
constexpr Place LEFT_FLIGHT_FIRE_BOX = button(COLUMN_3, FLIGHT_ROW);
constexpr Place RIGHT_FLIGHT_FIRE_BOX = button(COLUMN_4, FLIGHT_ROW);
constexpr Place LEFT_CSD_BOX = button(COLUMN_1, MISC_ROW_1);
constexpr Place RIGHT_CSD_BOX = button(COLUMN_2, MISC_ROW_1);
constexpr Place LEFT_GEN_BOX = button(COLUMN_3, MISC_ROW_1);
constexpr Place RIGHT_GEN_BOX = button(COLUMN_4, MISC_ROW_1);
constexpr Place LEFT_HYD_BOX = button(COLUMN_1, MISC_ROW_2);
constexpr Place RIGHT_HYD_BOX = button(COLUMN_2, MISC_ROW_2);
constexpr Place DECOMP_BOX = button(COLUMN_3, MISC_ROW_2);
constexpr Place RANDOM_BOX = button(COLUMN_4, MISC_ROW_2);

// The unlabelled areas.
constexpr Place ENGINE_1_TOGGLE_BOX = gauge::area(0, 250, 60, 50);
constexpr Place LEFT_FIRE_STRIP_BOX = gauge::area(COLUMN_1, 98, COLUMN_4 + BUTTON_WIDTH - COLUMN_1, 14);

// Lamps, each one bitmap of a lit and an unlit picture.
constexpr Place LEFT_V1_FAIL_LAMP = lamp_of(LEFT_V1_FAIL_BOX, 2);
constexpr Place LEFT_80_FAIL_LAMP = lamp_of(LEFT_80_FAIL_BOX, 4);
constexpr Place LEFT_V1_FIRE_LAMP = lamp_of(LEFT_V1_FIRE_BOX, 6);
constexpr Place RIGHT_V1_FAIL_LAMP = lamp_of(RIGHT_V1_FAIL_BOX, 8);
constexpr Place RIGHT_80_FAIL_LAMP = lamp_of(RIGHT_80_FAIL_BOX, 10);
constexpr Place RIGHT_V1_FIRE_LAMP = lamp_of(RIGHT_V1_FIRE_BOX, 12);
constexpr Place LEFT_FLIGHT_FAIL_LAMP = lamp_of(LEFT_FLIGHT_FAIL_BOX, 14);
constexpr Place RIGHT_FLIGHT_FAIL_LAMP = lamp_of(RIGHT_FLIGHT_FAIL_BOX, 16);
constexpr Place LEFT_FLIGHT_FIRE_LAMP = lamp_of(LEFT_FLIGHT_FIRE_BOX, 18);
constexpr Place RIGHT_FLIGHT_FIRE_LAMP = lamp_of(RIGHT_FLIGHT_FIRE_BOX, 20);
constexpr Place RANDOM_LAMP = lamp_of(RANDOM_BOX, 22);
constexpr Place LEFT_CSD_LAMP = lamp_of(LEFT_CSD_BOX, 24);
constexpr Place RIGHT_CSD_LAMP = lamp_of(RIGHT_CSD_BOX, 26);
constexpr Place LEFT_GEN_LAMP = lamp_of(LEFT_GEN_BOX, 28);
constexpr Place RIGHT_GEN_LAMP = lamp_of(RIGHT_GEN_BOX, 30);
constexpr Place LEFT_HYD_LAMP = lamp_of(LEFT_HYD_BOX, 32);
constexpr Place RIGHT_HYD_LAMP = lamp_of(RIGHT_HYD_BOX, 34);
constexpr Place DECOMP_LAMP = lamp_of(DECOMP_BOX, 36);

}  // namespace ryxsimpanel_layout
