// What the layouts of the three hydraulic pump panels share: the lever switch pictures and how a
// switch is parted into its click boxes.
#pragma once

#include "elements.h"

namespace hydpanel_layout {

using gauge::area;
using gauge::mark;
using gauge::Place;
using gauge::Scale;

// A lever switch picture: the lever turns about the picture's centre.
constexpr int32_t SWITCH_WIDTH = 28, SWITCH_HEIGHT = 56;
constexpr Place switch_at(int32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, SWITCH_WIDTH, SWITCH_HEIGHT}; }

// A switch moved up or down is clicked on its upper or lower half; a plain toggle anywhere on it.
constexpr Place upper_part(const Place& lever) { return area(lever.x, lever.y, lever.width, lever.height / 2); }
constexpr Place lower_part(const Place& lever) {
    return area(lever.x, lever.y + lever.height / 2, lever.width, lever.height - lever.height / 2);
}
constexpr Place whole(const Place& lever) { return area(lever.x, lever.y, lever.width, lever.height); }

}  // namespace hydpanel_layout
