// Where everything of the airspeed indicator lies (181 by 181): a round dial about its centre, the
// Mach window above the centre with the OFF flag over it, and the column of bug buttons along the
// right edge. The needles turn about the dial centre; their calibration tables are derived here
// from the angle of each speed on the face.
#pragma once

#include "elements.h"

namespace ryxairspeed_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr int32_t SIZE = 181;
// The dial (radius 82 with its rim) lies left of the button column.
constexpr gauge::PixPoint CENTRE = {84, 90};

// ---- The scale: degrees clockwise from twelve o'clock ---------------------------------------------
// 60 kt at twelve, 120 at three, 200 at six, 300 at nine; 0 just left of 60 and 450 before it. Each
// stretch between these speeds is linear. The manual bugs' coarser table agrees with the airspeed
// table, as the dial runs evenly between its marks (60 to 140 kt, 140 to 200, 200 to 300). The
// selected-speed bug takes the airspeed table itself: between 60 and 200 kt the dial turns 1.5
// degrees a knot up to 120 and 1 degree a knot above, so a bug interpolated straight from 60 to 200
// would stand at 128 kt with 140 selected.
struct SpeedMark {
    double knots, degrees;
};
constexpr SpeedMark SPEED_MARKS[] = {
    {0, -15}, {60, 0}, {120, 90}, {140, 120}, {180, 160}, {200, 180}, {240, 216},
    {250, 225}, {300, 270}, {350, 290}, {400, 310}, {450, 330},
};

constexpr double degrees_of(double knots) {
    for (const SpeedMark& m : SPEED_MARKS)
        if (m.knots == knots) return m.degrees;
    return 0;
}

// Sine of degrees in [-180, 360], by its series: the tables are built at compile time.
constexpr double PI = 3.14159265358979323846;
constexpr double sine(double degrees) {
    if (degrees > 180) degrees -= 360;
    double x = degrees * PI / 180, term = x, sum = x;
    for (int n = 1; n < 12; ++n) {
        term *= -x * x / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
constexpr double cosine(double degrees) { return sine(degrees + 90); }
constexpr int32_t rounded(double v) { return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5); }

// The tip of a needle pointing at a speed, on a circle of 80 pixels about the centre.
constexpr int32_t TIP_RADIUS = 80;
constexpr gauge::PixPoint tip_at(double knots) {
    double a = degrees_of(knots);
    return {CENTRE.x + rounded(TIP_RADIUS * sine(a)), CENTRE.y - rounded(TIP_RADIUS * cosine(a))};
}
constexpr gauge::NeedleCalibration at(double knots) { return mark(tip_at(knots), knots); }

constexpr Scale<12> AIRSPEED_SCALE = {{at(0), at(60), at(120), at(140), at(180), at(200), at(240), at(250),
                                       at(300), at(350), at(400), at(450)}};
constexpr Scale<12> SELECTED_SPEED_SCALE = AIRSPEED_SCALE;
constexpr Scale<3> BARBER_POLE_SCALE = {{at(250), at(300), at(400)}};
constexpr Scale<7> SPEED_BUG_SCALE = {{at(60), at(140), at(200), at(240), at(250), at(300), at(450)}};

// ---- Elements, in the order of the chain -------------------------------------------------------------

constexpr Place FACE = {1, 0, 0, SIZE, SIZE};
constexpr Place LIT_FACE = {2, 0, 0, SIZE, SIZE};

// The Mach window: ".", then three drums 9 by 14, first digit on the left, with MACH above it.
constexpr int32_t MACH_WINDOW_X = CENTRE.x - 14, MACH_WINDOW_Y = 60;
constexpr Place drum_at(int32_t bitmap, int32_t slot) { return {bitmap, MACH_WINDOW_X + 10 * slot, MACH_WINDOW_Y, 9, 14}; }
constexpr Place MACH_FIRST_DRUM = drum_at(3, 0);
constexpr Place MACH_SECOND_DRUM = drum_at(4, 1);
constexpr Place MACH_THIRD_DRUM = drum_at(5, 2);

// OFF over the Mach window, AS beside the dial in the lower left corner of the face, outside the rim.
constexpr Place OFF_FLAG = {6, 2, MACH_WINDOW_Y - 4, 104, 122};

// Needle pictures point from their pivot, on the dial centre, to their right edge; the bugs' marks
// end at the rim (84 pixels out), short of the button column. The airspeed needle is drawn from
// NEEDLE_START out, past the Mach window, MACH and KNOTS within that circle, to its tip among the
// marks, so that at no speed does it cover the window or a legend.
constexpr Place SELECTED_SPEED_BUG = {7, CENTRE.x, CENTRE.y, 88, 12, 0, 6};
constexpr int32_t NEEDLE_START = 46, NEEDLE_TIP = 78;
constexpr Place AIRSPEED_NEEDLE = {8, CENTRE.x, CENTRE.y, NEEDLE_TIP, 8, 0, 4};
constexpr Place BARBER_POLE = {9, CENTRE.x, CENTRE.y, 84, 6, 0, 3};
// Bug 2 has a picture of its own; bugs 1, 3, 4 and 5 share one.
constexpr Place speed_bug(int32_t bitmap) { return {bitmap, CENTRE.x, CENTRE.y, 88, 10, 0, 5}; }
constexpr Place SPEED_BUG_1 = speed_bug(10);
constexpr Place SPEED_BUG_2 = speed_bug(11);
constexpr Place SPEED_BUG_3 = speed_bug(10);
constexpr Place SPEED_BUG_4 = speed_bug(10);
constexpr Place SPEED_BUG_5 = speed_bug(10);

// ---- Click boxes, in the order of the click map ----------------------------------------------------
// Ten arrow buttons stacked down the right edge, bug 1 down at the top; the reset in the middle.

constexpr int32_t BUTTON_X = 168, BUTTON_TOP = 26, BUTTON_WIDTH = 12, BUTTON_HEIGHT = 12, BUTTON_PITCH = 13;
constexpr Place button(int32_t row) {
    return gauge::area(BUTTON_X, BUTTON_TOP + BUTTON_PITCH * row, BUTTON_WIDTH, BUTTON_HEIGHT);
}
constexpr Place BUG_1_DOWN = button(0);
constexpr Place BUG_1_UP = button(1);
constexpr Place BUG_2_DOWN = button(2);
constexpr Place BUG_2_UP = button(3);
constexpr Place BUG_3_DOWN = button(4);
constexpr Place BUG_3_UP = button(5);
constexpr Place BUG_4_DOWN = button(6);
constexpr Place BUG_4_UP = button(7);
constexpr Place BUG_5_DOWN = button(8);
constexpr Place BUG_5_UP = button(9);
constexpr Place RESET = gauge::area(CENTRE.x - 24, CENTRE.y - 18, 48, 36);

}  // namespace ryxairspeed_layout
