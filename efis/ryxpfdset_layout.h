// Where everything of the PFD setting panel lies (193 by 404): the DH knob at the top, the COMPACT
// button with its lamp in the middle, the TEST button below.
#pragma once

#include "pfd_setting_layout.h"

namespace ryxpfdset_layout {

using namespace pfd_setting_layout;

// The lamp is the bar across the top of the button.
constexpr Place COMPACT_BUTTON = gauge::area(56, 196, 80, 48);
constexpr Place COMPACT_LAMP = {3, 68, 202, 56, 12};

}  // namespace ryxpfdset_layout
