// Where everything of the primary flight display lies (185 by 173): the attitude display in the
// upper part, with the speed deviation scale on its left and the glideslope scale, decision-height
// marker and radio height scale on its right; the compact HSI in the lower part. Both displays take
// their places from here; the one without the compact format leaves the compact places unused and
// has an attitude sphere of its own.
#pragma once

#include "elements.h"

namespace ryxpfd_layout {

using gauge::Place;

constexpr int32_t WIDTH = 185, HEIGHT = 173;

// The aircraft symbol, the sphere's centre and the radio height pointer lie on one line.
constexpr gauge::PixPoint ATTITUDE_CENTRE = {88, 60};

constexpr Place FACE = {1, 0, 0, WIDTH, HEIGHT};
constexpr Place ATTITUDE_FAILURE = {2, 58, 52, 60, 16};

// The spheres: 2.1 px per degree of pitch over +-90 degrees, wide enough to fill the window at any bank.
constexpr int32_t SPHERE_WIDTH = 160, SPHERE_HEIGHT = 520;
constexpr Place ATTITUDE_SPHERE = {4, ATTITUDE_CENTRE.x, ATTITUDE_CENTRE.y, SPHERE_WIDTH, SPHERE_HEIGHT,
                                   SPHERE_WIDTH / 2, SPHERE_HEIGHT / 2};
constexpr Place ATTITUDE_SPHERE_ALT = {5, ATTITUDE_CENTRE.x, ATTITUDE_CENTRE.y, SPHERE_WIDTH, SPHERE_HEIGHT,
                                       SPHERE_WIDTH / 2, SPHERE_HEIGHT / 2};
constexpr Place FLIGHT_DIRECTOR = {6, ATTITUDE_CENTRE.x, ATTITUDE_CENTRE.y, 80, 24, 40, 4};

// The runway's picture fills its window; it is drawn at the top and sinks as the height grows.
constexpr Place RISING_RUNWAY = {7, ATTITUDE_CENTRE.x - 35, 66, 70, 46};
constexpr double RUNWAY_PIXELS_PER_UNIT = -0.169291;  // the localizer pointer's step, the picture moving right
constexpr double RUNWAY_PIXELS_PER_FOOT = -0.18;

// The sphere's window: down to y 112 in the normal format, to y 100 in the compact one.
constexpr Place FORMAT_MASK = {8, 0, 0, WIDTH, HEIGHT};
constexpr int32_t SPHERE_LEFT = 40, SPHERE_RIGHT = 136, SPHERE_TOP = 14;
constexpr int32_t SPHERE_BOTTOM_NORMAL = 112, SPHERE_BOTTOM_COMPACT = 100;

constexpr Place PITCH_LIMIT = {10, ATTITUDE_CENTRE.x - 22, 40, 44, 8};

// The radio height scale: 0.5 px per foot, heights growing upward, the present height at the
// window's middle; the picture holds 2500 ft at its top down to 0 ft over the ground band at its
// foot. The picture moves down as the height grows, so the scale's value is the feet from the
// highest height the window's middle shows, RA_SCALE_TOP_FT, down to the height shown. The
// decision-height marker moves by the same step about the same middle, down as the height above
// the decision height grows.
constexpr double RA_PIXELS_PER_FOOT = 0.5;
constexpr double RA_SCALE_TOP_FT = 2420;
constexpr double DH_MARKER_PIXELS_PER_FOOT = -RA_PIXELS_PER_FOOT;
constexpr int32_t RA_WINDOW_HEIGHT = 80, RA_WINDOW_WIDTH = 22;
constexpr int32_t RA_POINTER_ROW = RA_WINDOW_HEIGHT / 2;
constexpr Place RADIO_HEIGHT_SCALE = {11, 158, ATTITUDE_CENTRE.y - RA_POINTER_ROW, RA_WINDOW_WIDTH,
                                      RA_WINDOW_HEIGHT + 1210};
constexpr int32_t DH_MARKER_WINDOW_HEIGHT = 90;
constexpr Place DH_MARKER = {12, 151, ATTITUDE_CENTRE.y - DH_MARKER_WINDOW_HEIGHT / 2, 7, DH_MARKER_WINDOW_HEIGHT};

constexpr Place DH_READOUT = gauge::area(146, 2, 38, 11);
constexpr Place VOR_LEGEND = gauge::area(2, 2, 30, 11);
constexpr Place NAV1_LEGEND = gauge::area(2, 2, 31, 11);
constexpr Place ILS_LEGEND = gauge::area(2, 2, 32, 11);
constexpr Place GS_CAPTION = gauge::area(2, 98, 14, 10);
constexpr Place GROUND_SPEED = gauge::area(15, 98, 24, 10);

// The bit taps are never drawn.
constexpr Place NAV1_LOCALIZER_TAP = gauge::area(0, 0, 1, 1);
constexpr Place NAV1_GLIDESLOPE_TAP = gauge::area(1, 0, 1, 1);
constexpr Place NAV1_DME_TAP = gauge::area(2, 0, 1, 1);
constexpr Place NAV2_DME_TAP = gauge::area(3, 0, 1, 1);

// Speed deviation: 1.3 px per knot over +-10 kt about the centre line. The scale's picture, drawn
// bright while the display is powered, spans the attitude display from the top of the sphere's
// window to below the scale and across to the radio height scale: it also carries the fixed symbols
// a pilot reads against the sphere and the tape, which must stay as bright as they are by night:
// the aircraft symbol, the inclinometer's tube and centre marks and the radio height index.
constexpr int32_t SPEED_SCALE_TOP = SPHERE_TOP;
constexpr Place SPEED_SCALE = {13, 28, SPEED_SCALE_TOP, WIDTH - 30, ATTITUDE_CENTRE.y + 17 - SPEED_SCALE_TOP};
constexpr Place SPEED_POINTER = {14, 27, ATTITUDE_CENTRE.y - 2, 11, 5};

// Glideslope: 0.1875 px per unit, +-24 px.
constexpr Place GLIDESLOPE_SCALE = {15, 139, ATTITUDE_CENTRE.y - 27, 9, 54};
constexpr Place GLIDESLOPE_POINTER = {16, 139, ATTITUDE_CENTRE.y - 3, 9, 6};

// Lateral deviation: 0.169291 px per localizer unit, 4.3 px per NM of cross-track error: +-21.5 px.
constexpr Place LATERAL_SCALE = {17, ATTITUDE_CENTRE.x - 28, 113, 57, 9};
constexpr Place LOCALIZER_POINTER = {18, ATTITUDE_CENTRE.x - 3, 113, 7, 9};
constexpr Place CROSS_TRACK_POINTER = {19, ATTITUDE_CENTRE.x - 3, 113, 7, 9};

constexpr Place DH_ALERT = gauge::area(108, 16, 26, 11);
constexpr Place ALT_ALERT = gauge::area(108, 28, 26, 11);
constexpr Place MARKER_BEACON = {40, 110, 86, 24, 12};

// ---- The compact format -----------------------------------------------------------------------

constexpr Place COMPACT_LATERAL_SCALE = {21, ATTITUDE_CENTRE.x - 28, 101, 57, 9};
constexpr Place COMPACT_LOCALIZER_POINTER = {22, ATTITUDE_CENTRE.x - 3, 101, 7, 9};
constexpr Place COMPACT_CROSS_TRACK_POINTER = {23, ATTITUDE_CENTRE.x - 3, 101, 7, 9};

constexpr Place DME1_LABEL = gauge::area(2, 112, 30, 10);
constexpr Place DME2_LABEL = gauge::area(153, 112, 30, 10);
constexpr Place DME1_DISTANCE = gauge::area(2, 123, 30, 10);
constexpr Place DME2_DISTANCE = gauge::area(153, 123, 30, 10);
constexpr Place COMPACT_VOR_LEGEND = gauge::area(2, 148, 30, 10);
constexpr Place COMPACT_ILS_LEGEND = gauge::area(2, 148, 31, 10);
constexpr Place COMPACT_NAV1_LEGEND = gauge::area(2, 148, 32, 10);
constexpr Place COURSE_READOUT = gauge::area(153, 160, 30, 11);
constexpr Place HEADING_READOUT = gauge::area(2, 160, 30, 11);

// The compact HSI turns about a centre near the face's bottom edge; only its upper arc shows.
constexpr gauge::PixPoint HSI_CENTRE = {ATTITUDE_CENTRE.x, 170};
constexpr int32_t ROSE_RADIUS = 56;
constexpr Place COMPACT_HSI = {24, 0, 104, WIDTH, HEIGHT - 104};
constexpr Place COMPACT_ROSE = {25, HSI_CENTRE.x, HSI_CENTRE.y, 2 * ROSE_RADIUS, 2 * ROSE_RADIUS, ROSE_RADIUS,
                                ROSE_RADIUS};
constexpr Place HEADING_BUG = {26, HSI_CENTRE.x, HSI_CENTRE.y, ROSE_RADIUS, 8, 0, 4};
constexpr Place COURSE_POINTER = {27, HSI_CENTRE.x, HSI_CENTRE.y, ROSE_RADIUS - 4, 8, 0, 4};
// Deviation bars: 0.11811 px per localizer unit, 3 px per NM of cross-track error.
constexpr Place COURSE_DEVIATION_BAR = {28, HSI_CENTRE.x, HSI_CENTRE.y, 4, 56, 2, 28};
constexpr Place ROUTE_DEVIATION_BAR = {29, HSI_CENTRE.x, HSI_CENTRE.y, 4, 56, 2, 28};
// Over everything but the ball: the display's rim and the radio height pointer.
constexpr Place COMPACT_HSI_FRAME = {30, 0, 0, WIDTH, HEIGHT};

// Needle tips of the compact heading bug and course pointer: 0 up, turning clockwise.
constexpr gauge::Scale<5> HSI_SCALE = {{
    gauge::mark({HSI_CENTRE.x, HSI_CENTRE.y - ROSE_RADIUS}, 0),
    gauge::mark({HSI_CENTRE.x + ROSE_RADIUS, HSI_CENTRE.y}, 90),
    gauge::mark({HSI_CENTRE.x, HSI_CENTRE.y + ROSE_RADIUS}, 180),
    gauge::mark({HSI_CENTRE.x - ROSE_RADIUS, HSI_CENTRE.y}, 270),
    gauge::mark({HSI_CENTRE.x, HSI_CENTRE.y - ROSE_RADIUS}, 360),
}};

// ---- The inclinometer, at the top of the sphere's window ---------------------------------------
// Above the aircraft symbol, where the rising runway, which sinks below the symbol as the height
// grows, never reaches it.

constexpr Place INCLINOMETER_BALL = {31, ATTITUDE_CENTRE.x - 3, SPHERE_TOP + 4, 7, 7};
constexpr Place INCLINOMETER_FRAME = {32, ATTITUDE_CENTRE.x - 16, SPHERE_TOP + 3, 33, 9};

}  // namespace ryxpfd_layout
