// Where everything of the windshield centre post lies: the post down the left of the picture with
// the PRINTER MESSAGE light near its top, and the standby compass housing at the lower right, whose
// card shows through a window 90 pixels wide. The cockpits without the glass displays have a
// smaller light (SMALL_PRINTER_LIGHT), placed a little further right.
#pragma once

#include "elements.h"

namespace ryxpostg_layout {

constexpr gauge::Place FACE = {1, 0, 0, 247, 245};
constexpr gauge::Place POST = {2, 0, 0, 247, 245};
constexpr gauge::Place POST_CLICK = gauge::area(0, 0, 132, 245);

constexpr gauge::Place COMPASS_HOUSING = {3, 136, 150, 108, 80};  // two pictures: stowed, unfolded
// The card strip: its fifteen marks 30 degrees apart, one pixel to the degree, behind the window,
// falling to the right (3, N, 33 ...) with 3 at its left end and 33 at its right.
constexpr gauge::Place COMPASS_CARD = {5, 145, 182, 450, 20};
constexpr int32_t COMPASS_WINDOW_WIDTH = 90;
constexpr double COMPASS_PIXELS_PER_DEGREE = 1.0;

#if defined(SMALL_PRINTER_LIGHT)
constexpr gauge::Place PRINTER_LENS_PLATE = {6, 40, 35, 82, 25};
constexpr gauge::Place PRINTER_LEGEND = {7, 59, 39, 45, 16};  // two pictures: bright, dim
#else
constexpr gauge::Place PRINTER_LENS_PLATE = {6, 18, 30, 115, 35};
constexpr gauge::Place PRINTER_LEGEND = {7, 50, 35, 52, 26};  // two pictures: bright, dim
#endif

}  // namespace ryxpostg_layout
