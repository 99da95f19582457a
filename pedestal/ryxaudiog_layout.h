// Where everything of the glass cockpit's audio control panel lies: lit buttons in four rows of a
// six-column grid (MIC SEL; the VHF, HF and flight interphone receivers; the navigation receivers
// and the cabin interphone; the ALT/NORM switch with the speaker, DME, range and voice buttons).
// Each button is its own click box. The receivers' group frame on the face (10 to 374) holds the
// first five columns, FLT INT the last of them.
#pragma once

#include "audio_layout.h"

namespace ryxaudiog_layout {

using namespace audio_layout;

constexpr int32_t column(int32_t c) { return 18 + 72 * c; }
constexpr int32_t RECEIVER_ROW = 110, NAV_ROW = 190, BOTTOM_ROW = 276;
constexpr Place button(int32_t n, int32_t c, int32_t row) {
    return button_at(FIRST_OWN_BITMAP + 2 * n, column(c), row);
}

constexpr Place VHF1 = button(0, 0, RECEIVER_ROW);
constexpr Place VHF2 = button(1, 1, RECEIVER_ROW);
constexpr Place HF1 = button(2, 2, RECEIVER_ROW);
constexpr Place HF2 = button(3, 3, RECEIVER_ROW);
constexpr Place FLT_INT = button(4, 4, RECEIVER_ROW);
constexpr Place VOR1 = button(5, 0, NAV_ROW);
constexpr Place VOR2 = button(6, 1, NAV_ROW);
constexpr Place MKR = button(7, 2, NAV_ROW);
constexpr Place ADF1 = button(8, 3, NAV_ROW);
constexpr Place ADF2 = button(9, 4, NAV_ROW);
constexpr Place INT_CABIN_SERV = button(10, 5, NAV_ROW);
constexpr Place ALT_NORM = {FIRST_OWN_BITMAP + 22, column(0) + 16, BOTTOM_ROW - 4, 28, 44};  // NORM up, ALT down
constexpr Place SPKR = button(12, 1, BOTTOM_ROW);
constexpr Place DME1 = button(13, 2, BOTTOM_ROW);
constexpr Place DME2 = button(14, 3, BOTTOM_ROW);
constexpr Place RANGE = button(15, 4, BOTTOM_ROW);
constexpr Place VOICE = button(16, 5, BOTTOM_ROW);

}  // namespace ryxaudiog_layout
