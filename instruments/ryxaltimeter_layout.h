// Where everything of the barometric altimeter lies: a round dial of 1000 ft a turn about the face's
// centre, the drum counter above the centre with the alert lamp over it, the millibar and the
// inches-of-mercury windows side by side below the centre, the barometric knob in the bottom left
// corner and the reference-bug knob in the bottom right one. The pointer runs over the outer part
// of the dial only, from POINTER_START out, and everything else a pilot reads (lamp, counter, the
// windows and their legends) lies within that circle, so that the pointer crosses none of it at any
// altitude: level at a whole thousand the counter reads whole.
#pragma once

#include "elements.h"

namespace ryxaltimeter_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr int32_t SIZE = 270;
constexpr int32_t CENTRE = SIZE / 2;

constexpr Place FACE = {1, 0, 0, SIZE, SIZE};
constexpr Place LIT_FACE = {2, 0, 0, SIZE, SIZE};

// ---- Drum counter ------------------------------------------------------------------------------
// Ten-thousands, thousands and hundreds drums, then the 20-ft drum of the last two digits: a strip
// of 00, 20, 40, 60, 80 and 00 again, one window each, that moves with the feet.

constexpr int32_t COUNTER_X = 93, COUNTER_Y = 92;
constexpr int32_t DRUM_WIDTH = 18, DRUM_HEIGHT = 26, DRUM_GAP = 1;
constexpr Place counter_drum(int32_t bitmap, int32_t slot) {
    return {bitmap, COUNTER_X + (DRUM_WIDTH + DRUM_GAP) * slot, COUNTER_Y, DRUM_WIDTH, DRUM_HEIGHT};
}
constexpr int32_t FEET_WINDOW_WIDTH = 26, FEET_WINDOW_HEIGHT = 18, FEET_STRIP_WINDOWS = 6;
constexpr double FEET_PER_WINDOW = 20;
constexpr int32_t FEET_WINDOW_X = COUNTER_X + (DRUM_WIDTH + DRUM_GAP) * 3 + 1;
constexpr int32_t FEET_WINDOW_Y = COUNTER_Y + (DRUM_HEIGHT - FEET_WINDOW_HEIGHT) / 2;

constexpr Place TWENTY_FT_DRUM = {3, FEET_WINDOW_X, FEET_WINDOW_Y, FEET_WINDOW_WIDTH,
                                  FEET_WINDOW_HEIGHT * FEET_STRIP_WINDOWS};
constexpr Place HUNDREDS_DRUM = counter_drum(4, 2);
constexpr Place THOUSANDS_DRUM = counter_drum(5, 1);
constexpr Place TEN_THOUSANDS_DRUM = counter_drum(6, 0);

// ---- Barometric windows ------------------------------------------------------------------------
// Four drums 11 x 16 each; the inHg window leaves room for its decimal point between units and tenths.

constexpr int32_t BARO_Y = 142, BARO_DRUM_WIDTH = 11, BARO_DRUM_HEIGHT = 16;
constexpr int32_t MB_X = 82, INHG_X = 140, INHG_POINT_GAP = 4;
constexpr Place mb_drum(int32_t bitmap, int32_t slot) {
    return {bitmap, MB_X + BARO_DRUM_WIDTH * slot, BARO_Y, BARO_DRUM_WIDTH, BARO_DRUM_HEIGHT};
}
constexpr Place inhg_drum(int32_t bitmap, int32_t slot) {
    return {bitmap, INHG_X + BARO_DRUM_WIDTH * slot + (slot >= 2 ? INHG_POINT_GAP : 0), BARO_Y, BARO_DRUM_WIDTH,
            BARO_DRUM_HEIGHT};
}

constexpr Place INHG_HUNDREDTHS_DRUM = inhg_drum(7, 3);
constexpr Place INHG_TENTHS_DRUM = inhg_drum(8, 2);
constexpr Place INHG_UNITS_DRUM = inhg_drum(9, 1);
constexpr Place INHG_TENS_DRUM = inhg_drum(10, 0);
constexpr Place MB_UNITS_DRUM = mb_drum(11, 3);
constexpr Place MB_TENS_DRUM = mb_drum(12, 2);
constexpr Place MB_HUNDREDS_DRUM = mb_drum(13, 1);
constexpr Place MB_THOUSANDS_DRUM = mb_drum(14, 0);

// ---- Lamp and flags ----------------------------------------------------------------------------

constexpr Place ALERT_LAMP = {15, 113, 72, 44, 16};  // two pictures
// NEG over the ten-thousands drum, OFF over the whole counter.
constexpr Place NEG_FLAG = {17, COUNTER_X, COUNTER_Y, DRUM_WIDTH, DRUM_HEIGHT};
constexpr Place OFF_FLAG = {18, COUNTER_X - 2, COUNTER_Y - 2, FEET_WINDOW_X + FEET_WINDOW_WIDTH - COUNTER_X + 4,
                            DRUM_HEIGHT + 4};

// ---- Pointer, bug and knobs --------------------------------------------------------------------
// A needle picture points right from its pivot, which sits on its dial's centre. The pointer is drawn
// from POINTER_START to its tip among the marks.

constexpr int32_t POINTER_LENGTH = 104;
constexpr int32_t POINTER_START = 70, POINTER_TIP = 114;
constexpr Place POINTER = {19, CENTRE, CENTRE, POINTER_TIP, 10, 0, 5};
constexpr int32_t BUG_RADIUS = 128;
constexpr Place REFERENCE_BUG = {20, CENTRE, CENTRE, BUG_RADIUS, 12, 0, 6};

struct Knob {
    int32_t x, y;
};
constexpr int32_t KNOB_SIZE = 36, KNOB_MARK_RADIUS = 14;
constexpr Knob BARO_KNOB = {22, SIZE - 22}, BUG_KNOB = {SIZE - 22, SIZE - 22};
constexpr Place knob_picture(int32_t bitmap, Knob k) {
    return {bitmap, k.x, k.y, KNOB_SIZE, KNOB_SIZE, KNOB_SIZE / 2, KNOB_SIZE / 2};
}
constexpr Place BUG_KNOB_PICTURE = knob_picture(21, BUG_KNOB);
constexpr Place BARO_KNOB_PICTURE = knob_picture(22, BARO_KNOB);

// Full-turn tables: twelve o'clock, six o'clock, and twelve again one turn later.
constexpr Scale<3> full_turn(int32_t cx, int32_t cy, int32_t radius, double turn) {
    return {{mark({cx, cy - radius}, 0), mark({cx, cy + radius}, turn / 2), mark({cx, cy - radius}, turn)}};
}
constexpr double FEET_PER_TURN = 1000;
constexpr double BUG_CLICKS_PER_TURN = 50;
constexpr double KNOB_CLICKS_PER_TURN = 8;  // up at 0, down at 4
constexpr Scale<3> POINTER_SCALE = full_turn(CENTRE, CENTRE, POINTER_LENGTH, FEET_PER_TURN);
constexpr Scale<3> BUG_SCALE = full_turn(CENTRE, CENTRE, BUG_RADIUS, BUG_CLICKS_PER_TURN);
constexpr Scale<3> BUG_KNOB_SCALE = full_turn(BUG_KNOB.x, BUG_KNOB.y, KNOB_MARK_RADIUS, KNOB_CLICKS_PER_TURN);
constexpr Scale<3> BARO_KNOB_SCALE = full_turn(BARO_KNOB.x, BARO_KNOB.y, KNOB_MARK_RADIUS, KNOB_CLICKS_PER_TURN);

// ---- Click boxes, in the order of the click map ------------------------------------------------
// Each knob's right half turns it up, its left half down.

constexpr Place knob_half(Knob k, bool right) {
    return gauge::area(right ? k.x : k.x - KNOB_SIZE / 2, k.y - KNOB_SIZE / 2, KNOB_SIZE / 2, KNOB_SIZE);
}
constexpr Place BUG_KNOB_RIGHT_HALF = knob_half(BUG_KNOB, true);
constexpr Place BUG_KNOB_LEFT_HALF = knob_half(BUG_KNOB, false);
constexpr Place BARO_KNOB_RIGHT_HALF = knob_half(BARO_KNOB, true);
constexpr Place BARO_KNOB_LEFT_HALF = knob_half(BARO_KNOB, false);

}  // namespace ryxaltimeter_layout
