// Where everything of the control display unit lies: the screen with its six data lines, each
// under its small label row, and the scratchpad line below them; the line-select keys beside the
// lines; the function keys, the keypad and the letter keys below the screen.
// Fields of different pages that share a slot differ a little in width, so that every place
// names exactly one element.
#pragma once

#include "elements.h"

namespace ryxfmc_layout {

constexpr gauge::Place FACE = {1, 0, 0, 310, 480};

// ---- The screen ---------------------------------------------------------------------------------

constexpr int32_t SCREEN_X = 20, SCREEN_Y = 22, SCREEN_W = 270, SCREEN_H = 176;
constexpr int32_t LEFT = 24, RIGHT = 286;  // where left fields start and right fields end
constexpr int32_t LINE_H = 14, LABEL_H = 10;
// Data line k (1..6) and the label row above it; the scratchpad line below line 6.
constexpr int32_t line_y(int32_t k) { return 47 + 25 * (k - 1); }
constexpr int32_t label_y(int32_t k) { return line_y(k) - 10; }
constexpr int32_t SCRATCHPAD_Y = 200;

constexpr gauge::Place field(int32_t x, int32_t k, int32_t width) { return gauge::area(x, line_y(k), width, LINE_H); }
constexpr gauge::Place right_field(int32_t k, int32_t width) { return field(RIGHT - width, k, width); }
constexpr gauge::Place scratchpad_field(int32_t width) { return gauge::area(LEFT, SCRATCHPAD_Y, width, LINE_H); }
constexpr gauge::Place picture(int32_t bitmap, int32_t x, int32_t y, int32_t width, int32_t height) {
    return {bitmap, x, y, width, height};
}

// A present position in six parts: hemisphere letter, degrees, minutes; the same for longitude.
constexpr int32_t POSITION_W = 138;
enum PositionPart { NS, LAT_DEG, LAT_MIN, EW, LON_DEG, LON_MIN };
constexpr gauge::Place position_part(int32_t x, int32_t y, PositionPart part, int32_t bitmap = gauge::NO_BITMAP) {
    switch (part) {
        case NS: return picture(bitmap, x, y, 10, LINE_H);
        case LAT_DEG: return gauge::area(x + 10, y, 24, LINE_H);
        case LAT_MIN: return gauge::area(x + 34, y, 30, LINE_H);
        case EW: return picture(bitmap, x + 68, y, 10, LINE_H);
        case LON_DEG: return gauge::area(x + 78, y, 30, LINE_H);
        case LON_MIN: return gauge::area(x + 108, y, 30, LINE_H);
    }
    return gauge::area(x, y, 0, 0);
}
constexpr int32_t LAST_POS_X = RIGHT - POSITION_W, IRS_POS_X = RIGHT - POSITION_W;

// ---- Elements, in the order of the chain --------------------------------------------------------

// Page templates: pages 1..10 (picture 0 repeats LEGS) and pages 11..13.
constexpr gauge::Place TEMPLATE_A = picture(2, SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H);
constexpr gauge::Place SCRATCHPAD = scratchpad_field(120);

// POS INIT line 1 (LAST POS), also POS REF line 1 (FMC POS).
constexpr gauge::Place LAST_POS_NS = position_part(LAST_POS_X, line_y(1), NS, 16);
constexpr gauge::Place LAST_POS_LAT_DEG = position_part(LAST_POS_X, line_y(1), LAT_DEG);
constexpr gauge::Place LAST_POS_LAT_MIN = position_part(LAST_POS_X, line_y(1), LAT_MIN);
constexpr gauge::Place LAST_POS_EW = position_part(LAST_POS_X, line_y(1), EW, 18);
constexpr gauge::Place IRS_POS_SET = picture(28, IRS_POS_X, line_y(4), POSITION_W, LINE_H);
constexpr gauge::Place LAST_POS_LON_DEG = position_part(LAST_POS_X, line_y(1), LON_DEG);
// The position offered in the scratchpad line.
constexpr gauge::Place OFFERED_POS_NS = position_part(LEFT, SCRATCHPAD_Y, NS, 20);
constexpr gauge::Place OFFERED_POS_LAT_DEG = position_part(LEFT, SCRATCHPAD_Y, LAT_DEG);
constexpr gauge::Place OFFERED_POS_LAT_MIN = position_part(LEFT, SCRATCHPAD_Y, LAT_MIN);
constexpr gauge::Place OFFERED_POS_EW = position_part(LEFT, SCRATCHPAD_Y, EW, 22);
constexpr gauge::Place OFFERED_POS_LON_DEG = position_part(LEFT, SCRATCHPAD_Y, LON_DEG);
constexpr gauge::Place OFFERED_POS_LON_MIN = position_part(LEFT, SCRATCHPAD_Y, LON_MIN);
constexpr gauge::Place LAST_POS_LON_MIN = position_part(LAST_POS_X, line_y(1), LON_MIN);
// POS INIT line 4 (IRS POS) once the position is initialised.
constexpr gauge::Place IRS_POS_NS = position_part(IRS_POS_X, line_y(4), NS, 24);
constexpr gauge::Place IRS_POS_LAT_DEG = position_part(IRS_POS_X, line_y(4), LAT_DEG);
constexpr gauge::Place IRS_POS_LAT_MIN = position_part(IRS_POS_X, line_y(4), LAT_MIN);
constexpr gauge::Place IRS_POS_EW = position_part(IRS_POS_X, line_y(4), EW, 26);
constexpr gauge::Place IRS_POS_LON_DEG = position_part(IRS_POS_X, line_y(4), LON_DEG);
constexpr gauge::Place IRS_POS_LON_MIN = position_part(IRS_POS_X, line_y(4), LON_MIN);

// POS REF.
constexpr gauge::Place UTC = field(LEFT, 4, 60);
constexpr gauge::Place DAY = right_field(4, 32);
constexpr gauge::Place MONTH = field(RIGHT - 52, 4, 20);
constexpr gauge::Place GROUND_SPEED = field(LEFT, 1, 56);

// PERF INIT.
constexpr gauge::Place FUEL_BOXES = picture(29, LEFT, line_y(2), 44, LINE_H);
constexpr gauge::Place FUEL = field(LEFT, 2, 44);
constexpr gauge::Place ZFW = field(LEFT, 3, 50);
constexpr gauge::Place GROSS_WT = field(LEFT, 1, 50);  // also APPROACH REF
constexpr gauge::Place RESERVES = field(LEFT, 4, 44);
constexpr gauge::Place RESERVES_BOXES = picture(30, LEFT, line_y(4), 44, LINE_H);
constexpr gauge::Place COST_INDEX_BOXES = picture(31, LEFT, line_y(5), 36, LINE_H);
constexpr gauge::Place COST_INDEX = field(LEFT, 5, 66);  // ten digits, as the restriction altitude
constexpr gauge::Place CRZ_ALT_BOXES = picture(32, RIGHT - 60, line_y(1), 60, LINE_H);
constexpr gauge::Place CRZ_ALT = right_field(1, 60);

// TAKEOFF REF.
constexpr gauge::Place PREFLIGHT_STATUS = picture(33, LEFT, label_y(4), 150, 75);
constexpr gauge::Place ROUTE_PROMPT = picture(38, RIGHT - 60, line_y(4), 60, LINE_H);
constexpr gauge::Place TRANS_ALT = right_field(5, 66);  // PERF INIT; ten digits
constexpr gauge::Place TAKEOFF_GROSS_WT = field(LEFT, 3, 54);
constexpr gauge::Place TAT = field(LEFT, 1, 44);
constexpr gauge::Place V1 = right_field(1, 50);  // also APPROACH REF flaps 28
constexpr gauge::Place VR = right_field(2, 50);  // also APPROACH REF flaps 40
constexpr gauge::Place V2 = right_field(3, 50);

// PROGRESS 1/2.
constexpr gauge::Place SEL_SPD = field(LEFT, 5, 40);
constexpr gauge::Place WAYPOINT = field(LEFT, 1, 48);  // also LEGS
constexpr gauge::Place WAYPOINT_DTG = field(96, 1, 36);
constexpr gauge::Place WAYPOINT_ETA = field(150, 1, 50);
constexpr gauge::Place WAYPOINT_FUEL = right_field(1, 40);
constexpr gauge::Place SEL_MACH = field(LEFT, 5, 44);
constexpr gauge::Place DIST = field(LEFT, 4, 66);  // ten digits
constexpr gauge::Place DIST_ETA = field(150, 4, 50);
constexpr gauge::Place DIST_FUEL = right_field(4, 40);

// PROGRESS 2/2.
constexpr gauge::Place FUEL_USED_TOTAL = field(118, 4, 40);
constexpr gauge::Place SAT = right_field(3, 46);
constexpr gauge::Place WIND_DIRECTION = field(96, 1, 28);
constexpr gauge::Place WIND_SPEED = field(128, 1, 28);
constexpr gauge::Place XTK_PLAIN = field(LEFT, 2, 58);
constexpr gauge::Place XTK_RIGHT = field(LEFT, 2, 62);
constexpr gauge::Place XTK_LEFT = field(LEFT, 2, 60);
constexpr gauge::Place FUEL_QTY = right_field(6, 50);
constexpr gauge::Place HEAD_WIND = field(LEFT + 10, 1, 36);
constexpr gauge::Place TAS = field(LEFT, 3, 44);
constexpr gauge::Place WIND_HT = picture(39, LEFT, label_y(1), 10, LABEL_H);
constexpr gauge::Place XWIND_RIGHT = right_field(1, 56);
constexpr gauge::Place XWIND_LEFT = right_field(1, 54);

// ECON CLB, CRZ and DES.
constexpr gauge::Place ECON_CRZ_ALT = field(LEFT, 1, 66);  // ten digits
constexpr gauge::Place RESTR_SPEED = field(LEFT, 4, 34);
// Wide enough for ten digits: an entry is stored whole, up to the largest 32-bit field, 2147483647.
constexpr gauge::Place RESTR_ALT = field(LEFT + 34, 4, 66);
constexpr gauge::Place CHECK_SPEED = scratchpad_field(130);
constexpr gauge::Place ECON_SPD = field(LEFT, 2, 30);
constexpr gauge::Place ECON_CLB_MACH = field(LEFT + 30, 2, 40);
constexpr gauge::Place ECON_CRZ_MACH = field(LEFT, 2, 34);
constexpr gauge::Place ACTUAL_WIND_SPEED = right_field(3, 28);
constexpr gauge::Place ACTUAL_WIND_DIRECTION = field(RIGHT - 60, 3, 28);

// ACT RTE 1 LEGS, and the constraint on ECON DES.
constexpr gauge::Place LEGS_COURSE = gauge::area(LEFT + 36, label_y(1), 28, LABEL_H);
constexpr gauge::Place LEGS_DISTANCE = field(110, 1, 44);
constexpr gauge::Place CONSTRAINT = right_field(1, 46);
constexpr gauge::Place PATH_ANGLE = field(190, 1, 26);
constexpr gauge::Place END_OF_DESCENT = field(LEFT, 1, 46);
constexpr gauge::Place PATH_HIGH = right_field(2, 70);
constexpr gauge::Place PATH_LOW = right_field(2, 72);

// ECON CRZ top of descent.
constexpr gauge::Place CRZ_TD_LABEL = picture(41, RIGHT - 100, label_y(2), 100, LABEL_H);
constexpr gauge::Place CRZ_TD_DISTANCE = right_field(2, 48);
constexpr gauge::Place CRZ_TD_ETA = field(RIGHT - 100, 2, 50);
constexpr gauge::Place FUEL_USED_LEFT = field(LEFT, 4, 50);
constexpr gauge::Place FUEL_USED_RIGHT = right_field(4, 50);

// Pages 11..13, and LEGS without an active waypoint as its fourth picture.
constexpr gauge::Place TEMPLATE_B = picture(50, SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H);
constexpr gauge::Place DIRECT_ANGLE = gauge::area(200, SCRATCHPAD_Y, 80, LINE_H);
constexpr gauge::Place DIRECT_MARKER = picture(42, RIGHT - 6, line_y(1), 8, LINE_H);
constexpr gauge::Place CHECK_ALT_SELECT = scratchpad_field(140);
constexpr gauge::Place DIRECT = scratchpad_field(60);

// PROGRESS 1/2 top of descent.
constexpr gauge::Place PROGRESS_TD_LABEL = picture(43, RIGHT - 100, label_y(5), 100, LABEL_H);
constexpr gauge::Place PROGRESS_TD_DISTANCE = right_field(5, 48);
constexpr gauge::Place PROGRESS_TD_ETA = field(RIGHT - 100, 5, 50);
constexpr gauge::Place INSUFFICIENT_FUEL = scratchpad_field(150);

// TAKEOFF REF assumed temperature and take-off EPR.
constexpr gauge::Place FLEX_LABEL = picture(44, 110, line_y(1), 30, LINE_H);
constexpr gauge::Place ASSUMED_TEMP = field(140, 1, 36);
constexpr gauge::Place TAKEOFF_EPR_LABEL = picture(45, LEFT, line_y(2), 56, LINE_H);
constexpr gauge::Place TAKEOFF_EPR = field(LEFT + 56, 2, 36);

// ---- Keys ---------------------------------------------------------------------------------------

constexpr gauge::Place left_key(int32_t k) { return gauge::area(2, line_y(k), 16, LINE_H); }
constexpr gauge::Place right_key(int32_t k) { return gauge::area(292, line_y(k), 16, LINE_H); }
constexpr gauge::Place LSK_L1 = left_key(1), LSK_L2 = left_key(2), LSK_L3 = left_key(3);
constexpr gauge::Place LSK_L4 = left_key(4), LSK_L5 = left_key(5), LSK_L6 = left_key(6);
constexpr gauge::Place LSK_R1 = right_key(1), LSK_R2 = right_key(2), LSK_R3 = right_key(3);
constexpr gauge::Place LSK_R4 = right_key(4), LSK_R5 = right_key(5), LSK_R6 = right_key(6);

// Function keys: three rows of five, 50 x 20, from x 20 every 56 pixels.
constexpr gauge::Place function_key(int32_t row, int32_t column) {
    return gauge::area(20 + 56 * column, 228 + 24 * row, 50, 20);
}
constexpr gauge::Place INIT_REF_KEY = function_key(0, 0);
constexpr gauge::Place CLB_KEY = function_key(0, 2);
constexpr gauge::Place CRZ_KEY = function_key(0, 3);
constexpr gauge::Place DES_KEY = function_key(0, 4);
constexpr gauge::Place DIR_INTC_KEY = function_key(1, 0);
constexpr gauge::Place LEGS_KEY = function_key(1, 1);
constexpr gauge::Place PROG_KEY = function_key(1, 4);
constexpr gauge::Place PREV_PAGE_KEY = function_key(2, 0);
constexpr gauge::Place NEXT_PAGE_KEY = function_key(2, 1);

// Keypad: 1 2 3 / 4 5 6 / 7 8 9 / . 0 +/-, 30 x 22 from (20, 304).
constexpr gauge::Place keypad_key(int32_t row, int32_t column) {
    return gauge::area(20 + 34 * column, 304 + 26 * row, 30, 22);
}
constexpr gauge::Place DIGIT_1 = keypad_key(0, 0), DIGIT_2 = keypad_key(0, 1), DIGIT_3 = keypad_key(0, 2);
constexpr gauge::Place DIGIT_4 = keypad_key(1, 0), DIGIT_5 = keypad_key(1, 1), DIGIT_6 = keypad_key(1, 2);
constexpr gauge::Place DIGIT_7 = keypad_key(2, 0), DIGIT_8 = keypad_key(2, 1), DIGIT_9 = keypad_key(2, 2);
constexpr gauge::Place DIGIT_0 = keypad_key(3, 1);

// Letter keys A..Z, SP, DEL, / and CLR, five to a row, 28 x 20 from (132, 304).
constexpr gauge::Place letter_key(int32_t index) {
    return gauge::area(132 + 32 * (index % 5), 304 + 24 * (index / 5), 28, 20);
}
constexpr gauge::Place CLR_KEY = letter_key(29);

}  // namespace ryxfmc_layout
