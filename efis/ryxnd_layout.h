// Where everything of the navigation display lies (185 by 146). The full rose is centred on the
// face; the compass arc and the map turn about the aircraft symbol near the bottom, the map's
// origin, from which the map window reaches 32 units left, 25 right, 5 behind and 42 ahead at
// 2.65 pixels a unit (the compass arc lies at 40 units). Distance labels and readouts sit in the
// corners, the glideslope and VNAV scales at the right edge.
//
// A needle or sprite place stands at its pivot on the face; every needle picture points right from
// its pivot, except the rose card and the arc deviation scale, which are drawn as they look at 0.
#pragma once

#include "elements.h"

namespace ryxnd_layout {

using gauge::mark;
using gauge::PixPoint;
using gauge::Place;
using gauge::Scale;

constexpr int32_t WIDTH = 185, HEIGHT = 146;
constexpr PixPoint ROSE_CENTRE = {92, 78};
constexpr PixPoint AIRCRAFT = {92, 124};

// Needle tables: five marks a quarter turn apart, clockwise from the first direction, so that a
// needle turns a degree per unit (a falling table turns it counter-clockwise).
enum Direction { UP, RIGHT, DOWN, LEFT };
constexpr int32_t REACH = 1000;
constexpr PixPoint towards(PixPoint pivot, int direction) {
    switch (direction % 4) {
        case UP: return {pivot.x, pivot.y - REACH};
        case RIGHT: return {pivot.x + REACH, pivot.y};
        case DOWN: return {pivot.x, pivot.y + REACH};
        default: return {pivot.x - REACH, pivot.y};
    }
}
constexpr Scale<5> quarter_turns(PixPoint pivot, int first, double from, double step) {
    return {{mark(towards(pivot, first), from), mark(towards(pivot, first + 1), from + step),
             mark(towards(pivot, first + 2), from + 2 * step), mark(towards(pivot, first + 3), from + 3 * step),
             mark(towards(pivot, first + 4), from + 4 * step)}};
}
// -30, 0 and 30 degrees about straight up (cos 30 = 0.866).
constexpr Scale<3> thirty_each_side(PixPoint pivot) {
    return {{mark({pivot.x - REACH / 2, pivot.y - REACH * 866 / 1000}, -30), mark({pivot.x, pivot.y - REACH}, 0),
             mark({pivot.x + REACH / 2, pivot.y - REACH * 866 / 1000}, 30)}};
}

constexpr Scale<5> ROSE_POINTER_SCALE = quarter_turns(ROSE_CENTRE, UP, 0, 90);
constexpr Scale<5> ROSE_CARD_SCALE = quarter_turns(ROSE_CENTRE, RIGHT, 360, -90);
constexpr Scale<3> ROSE_MAGVAR_SCALE = thirty_each_side(ROSE_CENTRE);
constexpr Scale<5> ARC_POINTER_SCALE = quarter_turns(AIRCRAFT, UP, 0, 90);
constexpr Scale<5> ARC_ACROSS_SCALE = quarter_turns(AIRCRAFT, RIGHT, 0, 90);
constexpr Scale<3> ARC_REFERENCE_SCALE = thirty_each_side(AIRCRAFT);

constexpr Place at_aircraft(int32_t bitmap, int32_t width, int32_t height, int32_t pivot_x, int32_t pivot_y) {
    return {bitmap, AIRCRAFT.x, AIRCRAFT.y, width, height, pivot_x, pivot_y};
}
constexpr Place at_rose(int32_t bitmap, int32_t width, int32_t height, int32_t pivot_x, int32_t pivot_y) {
    return {bitmap, ROSE_CENTRE.x, ROSE_CENTRE.y, width, height, pivot_x, pivot_y};
}
// A map symbol's picture, centred on the origin until its slider moves it.
constexpr Place map_symbol(int32_t bitmap, int32_t size) {
    return {bitmap, AIRCRAFT.x - size / 2, AIRCRAFT.y - size / 2, size, size};
}

constexpr Place FACE = {1, 0, 0, WIDTH, HEIGHT};
constexpr Place FAILURE_FLAG = {2, 62, 56, 60, 14};  // two pictures: 2 and 3

// ---- Map layer ----
constexpr Place VOR1_SYMBOL = map_symbol(4, 9);
constexpr Place VOR2_SYMBOL = map_symbol(5, 9);
constexpr Place ROUTE_LINE = at_aircraft(6, 3, 301, 1, 150);
constexpr Place TOD_SYMBOL = at_aircraft(7, 24, 9, 4, 4);
constexpr Place WAYPOINT_SYMBOL = map_symbol(8, 11);
constexpr Place MAP_MASK = {9, 0, 0, WIDTH, HEIGHT};

// ---- Compass arc ----
constexpr Place COMPASS_ARC = at_aircraft(10, 225, 225, 112, 112);
constexpr Place ARC_ADF_HEAD = at_aircraft(11, 108, 7, 0, 3);
constexpr Place ARC_ADF_TAIL = at_aircraft(12, 108, 5, 0, 2);
constexpr Place ARC_DEVIATION_SCALE = at_aircraft(13, 61, 60, 30, 58);
constexpr Place ARC_COURSE_TAIL = at_aircraft(14, 106, 5, 0, 2);
constexpr Place ARC_COURSE_HEAD = at_aircraft(15, 106, 9, 0, 4);
constexpr Place ARC_DEVIATION_BAR = at_aircraft(16, 3, 66, 1, 65);
constexpr Place ARC_HEADING_BUG = at_aircraft(17, 11, 112, 5, 111);
constexpr Place ARC_FRAME = {18, 0, 0, WIDTH, HEIGHT};

// ---- Corner readouts ----
// Text boxes 10 px high: the host draws a string at 0.8 of its box, here 8 px, the smallest a pilot
// reads at the display's size; the second row under the first.
constexpr int32_t TEXT_H = 10, SECOND_ROW = 2 + TEXT_H;
constexpr Place DME1_LABEL = gauge::area(2, 2, 36, TEXT_H);
constexpr Place DME2_LABEL = gauge::area(147, 2, 36, TEXT_H);
constexpr Place DTW_CAPTION = gauge::area(2, 2, 24, TEXT_H);
constexpr Place ETA_CAPTION = gauge::area(159, 2, 24, TEXT_H);
constexpr Place NAV1_DME_TAP = gauge::area(0, 0, 1, 1);
constexpr Place DME1_DISTANCE = gauge::area(2, SECOND_ROW, 40, TEXT_H);
constexpr Place DME1_DASHES = gauge::area(2, SECOND_ROW, 24, TEXT_H);
constexpr Place NAV2_DME_TAP = gauge::area(1, 0, 1, 1);
constexpr Place DME2_DISTANCE = gauge::area(133, SECOND_ROW, 50, TEXT_H);
constexpr Place DME2_DASHES = gauge::area(159, SECOND_ROW, 24, TEXT_H);
constexpr Place HEADING_CHANGE_LABEL = {19, 2, 118, 22, 9};
constexpr Place COURSE_CHANGE_LABEL = {20, 161, 118, 22, 9};
constexpr Place SELECTED_HEADING = gauge::area(2, 128, 24, 10);
constexpr Place SELECTED_COURSE = gauge::area(159, 128, 24, 10);

// ---- Arc pointers and deviation ----
constexpr Place ARC_WAYPOINT_POINTER = at_aircraft(21, 104, 7, 0, 3);
constexpr Place ARC_REFERENCE_POINTER = at_aircraft(22, 114, 7, 0, 3);
constexpr Place ARC_TO_FROM = {23, 120, 112, 26, 9};  // two pictures: 23 FROM, 24 TO
constexpr Place ARC_GLIDESLOPE_SCALE = {25, 175, 46, 8, 50};  // two pictures: 25 none, 26 the scale
constexpr Place ARC_GLIDESLOPE_POINTER = {27, 173, 68, 10, 6};
constexpr Place ROSE_GLIDESLOPE_SCALE = {28, 175, 53, 8, 50};  // two pictures: 28 none, 29 the scale
constexpr Place ROSE_GLIDESLOPE_POINTER = {30, 173, 75, 10, 6};

// ---- Full rose ----
constexpr Place ROSE_CARD = at_rose(31, 121, 121, 60, 60);
constexpr Place ROSE_NAV_LABEL = {32, 2, 24, 26, 9};  // two pictures: 32 VOR, 33 ILS
constexpr Place HEADING_READOUT = gauge::area(79, 2, 27, 11);
constexpr Place ROSE_ADF_POINTER = at_rose(34, 112, 7, 56, 3);
constexpr Place ROSE_TO_FROM_POINTER = at_rose(35, 40, 9, 0, 4);
constexpr Place ROSE_COURSE_POINTER = at_rose(36, 112, 9, 56, 4);
constexpr Place ROSE_DEVIATION_BAR = at_rose(37, 3, 49, 1, 24);
constexpr Place ROSE_HEADING_BUG = at_rose(38, 62, 11, 0, 5);
constexpr Place NAV1_LOC_TAP = gauge::area(2, 0, 1, 1);
constexpr Place NAV2_LOC_TAP = gauge::area(3, 0, 1, 1);
constexpr Place ROSE_WAYPOINT_POINTER = at_rose(39, 58, 7, 0, 3);
constexpr Place ROSE_MAGVAR_POINTER = at_rose(40, 65, 7, 0, 3);

// ---- Map readouts, wind, symbols and labels ----
constexpr Place MAP_PICTURE = {41, 0, 0, WIDTH, HEIGHT};
constexpr Place WAYPOINT_DISTANCE = gauge::area(2, SECOND_ROW, 30, TEXT_H);
constexpr Place RANGE_ARC = {42, AIRCRAFT.x - 20, AIRCRAFT.y - 4, 41, 8};
constexpr PixPoint WIND_PIVOT = {14, 90};
constexpr Place WIND_ARROW = {43, WIND_PIVOT.x, WIND_PIVOT.y, 24, 5, 12, 2};
constexpr Scale<5> WIND_SCALE = quarter_turns(WIND_PIVOT, UP, 0, 90);
constexpr Place WIND_SPEED = gauge::area(2, 96, 24, TEXT_H);
constexpr Place ETA = gauge::area(148, SECOND_ROW, 35, TEXT_H);
constexpr Place AIRCRAFT_SYMBOL = {44, AIRCRAFT.x - 7, AIRCRAFT.y - 2, 15, 16};  // three pictures: 44 to 46
constexpr Place RANGE_LABEL = gauge::area(30, 94, 18, TEXT_H);
// "GPS ENR" and "GPS TRM" are 32 pixels wide at the labels' 7-pixel size.
constexpr int32_t GPS_LABEL_WIDTH = 34;
constexpr Place ROSE_GPS_LABEL = {47, 2, 24, GPS_LABEL_WIDTH, 9};  // two pictures: 47 terminal, 48 en route
constexpr Place ADF_LABEL = {49, 2, 108, 20, 9};
constexpr Place NAV_LABEL = {50, 2, 24, 26, 9};  // two pictures: 50 VOR, 51 ILS
constexpr Place GPS_LABEL = {52, 2, 24, GPS_LABEL_WIDTH, 9};  // two pictures: 52 terminal, 53 en route
constexpr Place ROSE_PICTURE = {54, ROSE_CENTRE.x - 62, ROSE_CENTRE.y - 62, 125, 125};
constexpr Place VNAV_SCALE = {55, 164, 46, 9, 50};
constexpr Place VNAV_POINTER = {56, 163, 68, 11, 6};

}  // namespace ryxnd_layout
