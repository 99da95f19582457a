// Where everything of the combined cockpit's EFIS control panel lies (374 by 268): the MODE knob
// and the ADF button where the glass cockpit's panel has them; no RANGE knob, no NAV AID button.
#pragma once

#include "efis_control_layout.h"

namespace ryxhsisetcombo_layout {

using namespace efis_control_layout;

constexpr Place BACKGROUND = efis_control_layout::BACKGROUND;
constexpr Place FACE = efis_control_layout::FACE;
constexpr Place LIT_LEGENDS = efis_control_layout::LIT_LEGENDS;
constexpr Place MODE_KNOB = efis_control_layout::MODE_KNOB;
constexpr Place MODE_DOWN = efis_control_layout::MODE_DOWN;
constexpr Place MODE_UP = efis_control_layout::MODE_UP;
constexpr Place ADF_BUTTON = efis_control_layout::ADF_BUTTON;
constexpr Place ADF_LAMP = efis_control_layout::ADF_LAMP;

}  // namespace ryxhsisetcombo_layout
