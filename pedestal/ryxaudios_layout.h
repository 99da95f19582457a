// Where everything of the analog cockpit's audio control panel lies: the lit MIC SEL buttons at
// the top, then three rows of toggle switches with their legends beneath (the VHF, HF and
// interphone receivers; the navigation receivers; DME-1, EMER, MKR and DME-2). Each switch is its
// own click box.
#pragma once

#include "audio_layout.h"

namespace ryxaudios_layout {

using namespace audio_layout;

constexpr int32_t SWITCH_WIDTH = 28, SWITCH_HEIGHT = 44;
constexpr int32_t RECEIVER_ROW = 100, NAV_ROW = 184, BOTTOM_ROW = 268;
// Five switches across the receiver row, four centred between them in the rows below.
constexpr int32_t receiver_centre(int32_t c) { return 52 + 88 * c; }
constexpr int32_t lower_centre(int32_t c) { return 96 + 88 * c; }
constexpr Place switch_at(int32_t n, int32_t centre, int32_t row) {
    return {FIRST_OWN_BITMAP + 2 * n, centre - SWITCH_WIDTH / 2, row, SWITCH_WIDTH, SWITCH_HEIGHT};
}

constexpr Place VHF1 = switch_at(0, receiver_centre(0), RECEIVER_ROW);
constexpr Place HF1 = switch_at(1, receiver_centre(1), RECEIVER_ROW);
constexpr Place INT = switch_at(2, receiver_centre(2), RECEIVER_ROW);
constexpr Place HF2 = switch_at(3, receiver_centre(3), RECEIVER_ROW);
constexpr Place VHF2 = switch_at(4, receiver_centre(4), RECEIVER_ROW);
constexpr Place VOR1 = switch_at(5, lower_centre(0), NAV_ROW);
constexpr Place ADF1 = switch_at(6, lower_centre(1), NAV_ROW);
constexpr Place ADF2 = switch_at(7, lower_centre(2), NAV_ROW);
constexpr Place VOR2 = switch_at(8, lower_centre(3), NAV_ROW);
constexpr Place DME1 = switch_at(9, lower_centre(0), BOTTOM_ROW);
constexpr Place EMER = switch_at(10, lower_centre(1), BOTTOM_ROW);
constexpr Place MKR = switch_at(11, lower_centre(2), BOTTOM_ROW);
constexpr Place DME2 = switch_at(12, lower_centre(3), BOTTOM_ROW);

}  // namespace ryxaudios_layout
