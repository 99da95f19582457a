// Where everything of the PFD setting panel lies (193 by 404): the DH knob at the top, the COMPACT
// button with its lamp in the middle, the TEST button below.
#pragma once

#include "pfd_setting_layout.h"

namespace ryxpfdset_layout {

using gauge::Place;

constexpr Place BACKGROUND = pfd_setting_layout::BACKGROUND;
constexpr Place LIT_LEGENDS = pfd_setting_layout::LIT_LEGENDS;
constexpr Place DH_UP = pfd_setting_layout::DH_UP;
constexpr Place DH_DOWN = pfd_setting_layout::DH_DOWN;
constexpr Place DH_RESET = pfd_setting_layout::DH_RESET;
constexpr Place TEST_BUTTON = pfd_setting_layout::TEST_BUTTON;

// The lamp is the bar across the top of the button.
constexpr Place COMPACT_BUTTON = gauge::area(56, 196, 80, 48);
constexpr Place COMPACT_LAMP = {3, 68, 202, 56, 12};

}  // namespace ryxpfdset_layout
