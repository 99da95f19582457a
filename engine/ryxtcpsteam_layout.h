// Where everything of the analog cockpit's thrust rating computer lies (face 150 by 286).
#pragma once

#include "elements.h"

namespace ryxtcpsteam_layout {
constexpr gauge::Place FACE = {1, 0, 0, 150, 286};

// RAT window, top of the face.
constexpr gauge::Place RAT_UNITS_DRUM = {2, 80, 24, 14, 20};
constexpr gauge::Place RAT_TENS_DRUM = {3, 64, 24, 14, 20};

// Unlit legends, each under its light.
constexpr gauge::Place TO_FLEX_LEGEND = {4, 82, 150, 48, 32};
constexpr gauge::Place TO_LEGEND = {5, 20, 150, 48, 32};
constexpr gauge::Place GA_LEGEND = {6, 20, 194, 48, 32};
constexpr gauge::Place MCT_LEGEND = {7, 82, 194, 48, 32};
constexpr gauge::Place CL_LEGEND = {8, 20, 238, 48, 32};
constexpr gauge::Place CR_LEGEND = {9, 82, 238, 48, 32};
constexpr gauge::Place NO_MODE_LEGEND = {10, 20, 110, 60, 24};

constexpr gauge::Place RAT_SIGN = {11, 40, 26, 20, 16};  // MINUS, PLUS
constexpr gauge::Place NO_MODE_LIGHT = {13, 20, 110, 60, 24};
constexpr gauge::Place TO_LIGHT = {15, 20, 150, 48, 32};
constexpr gauge::Place TO_FLEX_LIGHT = {17, 82, 150, 48, 32};
constexpr gauge::Place GA_LIGHT = {19, 20, 194, 48, 32};
constexpr gauge::Place MCT_LIGHT = {21, 82, 194, 48, 32};
constexpr gauge::Place CL_LIGHT = {23, 20, 238, 48, 32};
constexpr gauge::Place CR_LIGHT = {25, 82, 238, 48, 32};

// EPR LIM window; the decimal point is painted on the face after the first digit.
constexpr gauge::Place EPR_UNITS_DRUM = {27, 48, 66, 16, 24};
constexpr gauge::Place EPR_TENTHS_DRUM = {28, 70, 66, 16, 24};
constexpr gauge::Place EPR_HUNDREDTHS_DRUM = {29, 88, 66, 16, 24};

constexpr gauge::Place RAT_FLAG = {30, 36, 20, 62, 28};
constexpr gauge::Place LIT_LEGENDS = {31, 0, 0, 150, 286};
constexpr gauge::Place EPR_FLAG = {32, 44, 62, 64, 32};

// Click boxes (no bitmap of their own).
constexpr gauge::Place TEST_BUTTON = gauge::area(94, 110, 36, 24);
constexpr gauge::Place TO_BUTTON = gauge::area(20, 150, 48, 32);
constexpr gauge::Place TO_FLEX_BUTTON = gauge::area(82, 150, 48, 32);
constexpr gauge::Place GA_BUTTON = gauge::area(20, 194, 48, 32);
constexpr gauge::Place MCT_BUTTON = gauge::area(82, 194, 48, 32);
constexpr gauge::Place CL_BUTTON = gauge::area(20, 238, 48, 32);
constexpr gauge::Place CR_BUTTON = gauge::area(82, 238, 48, 32);
}  // namespace ryxtcpsteam_layout
