// Where everything of the combined cockpit's EFIS control panel lies (374 by 268): the MODE knob
// and the ADF button where the glass cockpit's panel has them; no RANGE knob, no NAV AID button.
#pragma once

#include "efis_control_layout.h"

namespace ryxhsisetcombo_layout {

using namespace efis_control_layout;

}  // namespace ryxhsisetcombo_layout
