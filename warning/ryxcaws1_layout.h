// Where everything of the caution message line lies: one strip, one line of text. Every string of
// the line (the test row and the 51 messages) lies in the same box; at most one of them shows. The
// strip is the size of that box, so that the text is drawn whole and not cut at the strip's edges.
#pragma once

#include "elements.h"

namespace ryxcaws1_layout {
constexpr gauge::Place LINE = gauge::area(0, 0, 183, 15);
constexpr gauge::Place STRIP = {1, LINE.x, LINE.y, LINE.width, LINE.height};

// The test row and messages 1 to 7 and 46 to 51 in one shade, messages 8 to 45 in a slightly
// redder one.
constexpr uint32_t TEXT_COLOUR = gauge::rgb(120, 45, 30);
constexpr uint32_t TEXT_COLOUR_8_TO_45 = gauge::rgb(130, 45, 30);
}  // namespace ryxcaws1_layout
