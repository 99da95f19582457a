// Where everything of the fuel quantity indicator lies (face 232 by 234): L MAIN and R MAIN side by
// side at the top, CTR, TOTAL FUEL and GROSS WT down the middle, the A/B button at the lower left
// and the two ZFW knobs at the lower right. The overhead panel miniature covers the whole face; its
// seven areas fill the upper part, clear of the buttons, the knobs and the GROSS WT area below.
#pragma once

#include "elements.h"

namespace ryxfuel_layout {

using gauge::area;
using gauge::Place;

constexpr Place FACE = {1, 0, 0, 232, 234};
constexpr Place LIT_LEGENDS = {2, 0, 0, 232, 234};

// Windows (text only).
constexpr Place LEFT_MAIN_WINDOW = area(14, 28, 86, 26);
constexpr Place RIGHT_MAIN_WINDOW = area(132, 28, 86, 26);
constexpr Place B_CAPTION = area(102, 32, 28, 18);
constexpr Place CENTER_WINDOW = area(66, 72, 100, 26);
constexpr Place TOTAL_FUEL_WINDOW = area(66, 116, 100, 26);
constexpr Place ZFW_CAPTION = TOTAL_FUEL_WINDOW;
// Six digits: a gross weight above 99999 lb.
constexpr Place GROSS_WEIGHT_WINDOW = area(63, 160, 106, 26);
constexpr Place ZFW_WINDOW = GROSS_WEIGHT_WINDOW;
constexpr uint32_t WINDOW_COLOUR = gauge::rgb(255, 196, 84);

// Up and down arrows beside both ends of the TOTAL FUEL window.
constexpr Place ZFW_ARROWS = {3, 48, 116, 136, 26};

constexpr Place MINIATURE = {4, 0, 0, 232, 234};
// Picture 0 outlines nothing, picture n area n.
constexpr Place HOVER_OUTLINE = {5, 0, 0, 232, 234};
constexpr int HOVER_OUTLINE_PICTURES = 8;

// The seven areas of the miniature, numbered as the outline's pictures.
constexpr Place ELECTRICAL_AREA = area(6, 16, 106, 44);
constexpr Place HYDRAULIC_AREA = area(120, 16, 106, 44);
constexpr Place FUEL_AREA = area(6, 64, 106, 44);
constexpr Place AIR_CONDITIONING_AREA = area(120, 64, 106, 44);
constexpr Place PRESSURISATION_AREA = area(6, 112, 70, 44);
constexpr Place DOORS_AREA = area(81, 112, 70, 44);
constexpr Place ANNUNCIATOR_AREA = area(156, 112, 70, 44);

// Click boxes.
constexpr Place ZFW_UP_KNOB = area(184, 168, 34, 26);
constexpr Place ZFW_DOWN_KNOB = area(184, 198, 34, 26);
constexpr Place OVERVIEW_AREA = area(66, 190, 100, 36);
constexpr Place AB_BUTTON = area(14, 194, 36, 26);

}  // namespace ryxfuel_layout
