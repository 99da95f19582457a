// What the layouts of the two audio control panels share (face 456 by 350): the face, the lit
// legends over it and the MIC SEL buttons at the top left, and the size of a lit button.
#pragma once

#include "elements.h"

namespace audio_layout {

using gauge::Place;

constexpr int32_t WIDTH = 456, HEIGHT = 350;
constexpr int32_t BUTTON_WIDTH = 60, BUTTON_HEIGHT = 36;

constexpr Place FACE = {1, 0, 0, WIDTH, HEIGHT};
constexpr Place LIT_LEGENDS = {2, 0, 0, WIDTH, HEIGHT};

// A lit button takes two bitmaps, off and on.
constexpr Place button_at(int32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, BUTTON_WIDTH, BUTTON_HEIGHT}; }

constexpr Place MIC_SEL_VHF1 = button_at(3, 18, 34);
constexpr Place MIC_SEL_VHF2 = button_at(5, 90, 34);

constexpr int32_t FIRST_OWN_BITMAP = 7;

}  // namespace audio_layout
